#pragma once

#include <filesystem>
#include <fstream>
#include <string>

/// Hears the game through the loopback mix and writes what each scene sounded like to SCENE.wav, so that the
/// loudness of whole scenes can be measured and compared. A scene visited twice is written twice, the second
/// time as SCENE-2.wav, even by another run of the same process (the monkey replays a scene it has finished).
class Recorder {
public:
    explicit Recorder(std::filesystem::path folder);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    /// The mix of the frame that has just passed, which was spent in that scene.
    void Hear(const std::string& scene, float seconds);

private:
    void Open(const std::string& scene);
    void Close();

    std::filesystem::path folder;
    std::string scene;
    std::ofstream file;
    uint32_t frames = 0;
    float owed = 0;  // the parts of a sample frame that frame times leave over
};
