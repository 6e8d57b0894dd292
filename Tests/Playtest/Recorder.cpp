/*
 * Writes the loopback mix as 16-bit stereo WAV, one file per visit to a scene. `Hear` takes as
 * much sound from the mixer as the frame lasted, and a new scene name closes one file and opens
 * the next. The header holds the length, which is known only at the end, so it is written once
 * with zero frames and again on closing.
 */
#include "Tests/Playtest/Recorder.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Engine/Audio/Audio.h"

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr uint32_t kHeaderBytes = 44;

// The type argument sets the width of the field, which is why the header spells it out each time.
template <class T>
void Put(std::ofstream& file, T value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

void WriteHeader(std::ofstream& file, uint32_t frames) {
    const uint32_t dataBytes = frames * kChannels * kBytesPerSample;
    file.seekp(0);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 100 frames make 400 bytes of data and a size
    // of 436.
    Put<uint32_t>(file, kHeaderBytes - 8 + dataBytes);
    file.write("WAVEfmt ", 8);
    Put<uint32_t>(file, 16);
    Put<uint16_t>(file, 1);  // integer samples
    Put<uint16_t>(file, kChannels);
    Put<uint32_t>(file, Audio::kLoopbackRate);
    Put<uint32_t>(file, Audio::kLoopbackRate * kChannels * kBytesPerSample);
    Put<uint16_t>(file, kChannels * kBytesPerSample);
    Put<uint16_t>(file, kBytesPerSample * 8);
    file.write("data", 4);
    Put<uint32_t>(file, dataBytes);
}

/// How often each file's scene has been heard so far, by any recorder of this process.
int NextVisit(const std::filesystem::path& stem) {
    static std::map<std::filesystem::path, int> visits;
    return ++visits[stem];
}

int16_t Sample(float value) {
    // Clamped first, since a mix beyond full scale would not fit into 16 bits.
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767));
}

}  // namespace

Recorder::Recorder(std::filesystem::path folder) : folder(std::move(folder)) {
    // The parameter of the same name has been moved from by now.
    std::filesystem::create_directories(this->folder);
    Audio::Startup(Audio::Output::Loopback);
}

Recorder::~Recorder() {
    Close();
    Audio::Startup(Audio::Output::None);
}

void Recorder::Hear(const std::string& name, float seconds) {
    if (name != scene) Open(name);
    // If a frame lasts 735.4 samples, 735 are taken and 0.4 is carried to the next, so sound and
    // game time do not drift apart.
    owed += seconds * Audio::kLoopbackRate;
    const float whole = std::floor(owed);
    owed -= whole;
    // Half a sample more, so that rounding on the way back gives exactly the whole ones.
    const std::vector<Vec2> mix = Audio::Listen((whole + 0.5f) / Audio::kLoopbackRate);
    for (const Vec2 frame : mix) {
        Put(file, Sample(frame.x));
        Put(file, Sample(frame.y));
    }
    frames += static_cast<uint32_t>(mix.size());
}

void Recorder::Open(const std::string& name) {
    Close();
    scene = name;
    const int visit = NextVisit(folder / name);
    const std::string stem = visit == 1 ? name : name + "-" + std::to_string(visit);
    file.open(folder / (stem + ".wav"), std::ios::binary);
    WriteHeader(file, 0);
}

void Recorder::Close() {
    if (!file.is_open()) return;
    WriteHeader(file, frames);
    file.close();
    frames = 0;
}
