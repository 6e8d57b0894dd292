/*
 * Reads the command line, starts the engine, finds the rig and its backdrop, and saves one picture
 * with a row for each animation asked for. Bad usage returns 2 before the engine starts. After
 * that the exit code follows the log's error count, so a run can save its picture and still return
 * 1.
 */
#include <iostream>

#include "Engine/Animation/RigData.h"
#include "Engine/Render/Sheet.h"
#include "Filmstrips.h"

namespace {

constexpr const char* kUsage =
    "usage: preview-rig FOLDER/RIG[:ANIMATION,...|all] OUT.png [--frames N] [--skin NAME] [--over SHEET#PIECE]...\n"
    "                   [--content DIR] [--cooked DIR]\n";

/// What the command line asks for.
struct Request {
    Application::Options options{.windowSize = Filmstrips::kWindowSize};
    List<std::string> operands;
    List<std::string> backdrop;
    std::string skin;
    int frames = 8;

    // An option always takes the next word as its value, even one that starts with dashes, and
    // fails if it comes last. A frame count that isn't a number is read as 0 and turned down by
    // the final check.
    bool Read(const List<std::string>& arguments) {
        for (int i = 0; i < arguments.Count(); ++i) {
            const std::string& word = arguments[i];
            if (!word.starts_with("--")) {
                operands.push_back(word);
            } else if (++i == arguments.Count() || !ReadOption(word, arguments[i])) {
                return false;
            }
        }
        return operands.Count() == 2 && frames > 0;
    }

    bool ReadOption(const std::string& name, const std::string& value) {
        if (name == "--frames") {
            frames = std::atoi(value.c_str());
        } else if (name == "--skin") {
            skin = value;
        } else if (name == "--over") {
            backdrop.push_back(value);
        } else if (name == "--content") {
            options.contentFolder = value;
        } else if (name == "--cooked") {
            options.cookedFolder = value;
        } else {
            return false;
        }
        return true;
    }
};

void Preview(const Request& request) {
    Application application(request.options);
    const size_t colon = request.operands[0].find(':');
    // "Folder/Rig:walk,run" asks for "walk,run", while a name without a colon asks for every clip.
    const std::string wanted = colon == std::string::npos ? "all" : request.operands[0].substr(colon + 1);

    Data reference = Data().WithText(request.operands[0].substr(0, colon));
    reference.file = "Shared";
    const Rig rig = Rig::Follow(reference);
    // The rig was looked up through "Shared"; the lookups below use the file it names itself.
    reference.file = rig->file;
    const Data sheet = reference.WithText(rig.Origin().sheet->name.Text());
    List<Sprite> backdrop;
    for (const std::string& name : request.backdrop) {
        for (const Sprite sprite : Sprite::Find(reference.WithText(name), &sheet)) backdrop.push_back(sprite);
    }

    // Keeps a reference to the application, which must therefore be declared first and outlive it.
    Filmstrips strips(application, rig, request.skin, backdrop, request.frames);
    if (wanted == "all") {
        for (const Clip& clip : rig->clips) strips.AddRow(clip.name);
    } else {
        for (const std::string& name : Split(wanted, ",")) strips.AddRow(rig->ClipNamed(name, reference).name);
    }
    // No row was added, as for a rig without clips, so one row shows it with no animation playing.
    if (strips.Picture().height == 0) strips.AddRow("");
    strips.Picture().SavePng(request.operands[1]);
}

}  // namespace

int main(int count, char** arguments) {
    Request request;
    if (!request.Read(List<std::string>(arguments + 1, arguments + count))) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        Preview(request);
    } catch (const std::exception& error) {
        // Logged rather than returned, as the exit code below depends on the log alone.
        Log::Error(error.what());
    }
    return Log::ErrorCount() == 0 ? 0 : 1;
}
