/*
 * Replaces a file by writing a draft beside it and renaming the draft over it, since a rename
 * within one POSIX file system swaps the contents in a single step.
 */
#include "Engine/Storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail() {
    throw std::system_error(errno, std::generic_category());
}

/// An open file or folder.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, kPermissions)) {
        if (number < 0) Fail();
    }
    ~Descriptor() { close(number); }
    Descriptor(const Descriptor&) = delete;

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number, bytes.data(), bytes.size());
            // A write may take only part of the bytes, or be interrupted by a signal before taking
            // any; the loop goes on with the rest.
            if (written < 0 && errno != EINTR) Fail();
            if (written > 0) bytes.remove_prefix(written);
        }
    }

    // Some file systems cannot be asked to, and say so with EINVAL.
    void WaitForDisk() const {
        if (fsync(number) < 0 && errno != EINVAL) Fail();
    }

private:
    static constexpr mode_t kPermissions = 0644;

    int number;
};

}  // namespace

void ReplaceFile(const fs::path& file, std::string_view contents, Sync sync) {
    const fs::path folder = fs::absolute(file).parent_path();
    const fs::path draft = WithEnding(file, ".new");
    fs::create_directories(folder);

    const Descriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC);
    output.Write(contents);
    // Without this, the new name could reach the disk before the contents do.
    if (sync == Sync::Yes) output.WaitForDisk();
    fs::rename(draft, file);
    // The rename is a change to the folder, which has to be flushed separately.
    if (sync == Sync::Yes) Descriptor(folder, O_RDONLY).WaitForDisk();
}
