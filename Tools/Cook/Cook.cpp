/*
 * Cooks SVG pictures into sheets of QOI pages with an index, and skips those whose stamp still
 * matches their sources. CookContent finds the jobs, clears leftovers, narrows the list to what
 * was asked for, drops the fresh ones and cooks the rest in parallel. The stamp ties the runs
 * together: Cook writes it last, and IsFresh trusts nothing that lacks it.
 */
#include "Cook.h"

#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

#include "Parallel.h"
#include "Qoi.h"
#include "Sheet.h"
#include "Svg.h"

namespace cook {
namespace {

/// Raise this with any change to what the cook makes of a picture.
constexpr int version = 5;

/// One picture and the files made from it. Its stamp records the version, the number of pages and each source's hash.
struct Job {
    fs::path svg;
    fs::path folder;

    std::string Name() const { return svg.stem().string(); }
    fs::path Index() const { return folder / (Name() + ".sheet"); }
    fs::path Stamp() const { return folder / (Name() + ".stamp"); }
    fs::path Page(size_t page) const { return folder / PageFile(Name(), page); }
};

// Takes only pictures directly inside a folder named Art and leaves that folder out of the result:
// content/Garden/Art/a.svg is cooked into out/Garden. Paths are normalised so that RemoveStale can
// compare them as they are.
std::vector<Job> FindJobs(const fs::path& content, const fs::path& out) {
    std::vector<Job> jobs;
    for (const fs::path& path : fs::recursive_directory_iterator(content))
        if (path.extension() == ".svg" && path.parent_path().filename() == "Art")
            jobs.push_back(
                {path, (out / path.parent_path().parent_path().lexically_relative(content)).lexically_normal()});
    // The largest first, so that no core is left alone with one at the end.
    std::ranges::sort(jobs, std::greater(), [](const Job& job) { return fs::file_size(job.svg); });
    return jobs;
}

std::vector<Job> Chosen(const std::vector<Job>& jobs, const fs::path& content, const std::vector<fs::path>& only) {
    std::vector<fs::path> roots;
    for (const fs::path& path : only) {
        // A path is tried below the content folder first, then as given.
        if (!fs::exists(content / path) && !fs::exists(path)) throw std::runtime_error("there is no " + path.string());
        roots.push_back(fs::canonical(fs::exists(content / path) ? content / path : path));
    }
    std::vector<Job> chosen;
    std::ranges::copy_if(jobs, std::back_inserter(chosen), [&](const Job& job) {
        return std::ranges::any_of(roots, [&](const fs::path& root) {
            // A picture outside the root has a relative path that starts with "..": from Garden,
            // Garden/Art/a.svg is Art/a.svg, but Turtle/Art/a.svg is ../Turtle/Art/a.svg.
            return *fs::canonical(job.svg).lexically_relative(root).begin() != "..";
        });
    });
    return chosen;
}

// `hashes` is shared by all jobs of a run, so a source used by many pictures is read and hashed
// once.
bool IsFresh(const Job& job, std::map<fs::path, uint64_t>& hashes) {
    std::ifstream stamp(job.Stamp());
    int cookedBy = 0;
    size_t pages = 0;
    if (!(stamp >> cookedBy >> pages) || cookedBy != version || !fs::exists(job.Index())) return false;
    for (size_t page = 0; page < pages; ++page)
        if (!fs::exists(job.Page(page))) return false;
    uint64_t hash = 0;
    for (fs::path source; stamp >> hash >> source;) {
        const auto [known, fresh] = hashes.try_emplace((job.svg.parent_path() / source).lexically_normal());
        // A source that cannot be read is hashed as empty text instead of ending the run.
        if (fresh) known->second = Hash(ReadFile(known->first).value_or(""));
        if (known->second != hash) return false;
    }
    return true;
}

void Cook(const Job& job) {
    const Sheet sheet = CookSheet(job.svg);
    // Without its stamp, a sheet that a kill leaves half replaced is cooked again.
    fs::remove(job.Stamp());
    ParallelFor(sheet.pages.size(), [&](size_t page) { ReplaceFile(job.Page(page), EncodeQoi(sheet.pages[page])); });
    ReplaceFile(job.Index(), IndexOf(sheet, job.Name()));
    // Removes pages left by a longer earlier sheet: going from 4 pages to 2 deletes pages 2 and 3
    // and stops at the first one missing.
    for (size_t page = sheet.pages.size(); fs::remove(job.Page(page));) ++page;

    std::ostringstream stamp;
    stamp << version << ' ' << sheet.pages.size() << '\n';
    // Paths are streamed in quotes, so IsFresh reads back even those with spaces. They are
    // relative to the picture's folder, from which IsFresh resolves them.
    for (const auto& [path, hash] : sheet.sources)
        stamp << hash << ' ' << path.lexically_relative(job.svg.parent_path().lexically_normal()) << '\n';
    ReplaceFile(job.Stamp(), stamp.str());
}

void RemoveStale(const std::vector<Job>& jobs, const fs::path& out) {
    std::set<fs::path> wanted;
    for (const Job& job : jobs) wanted.insert(job.folder / job.Name());
    // Collected first, so that nothing is deleted while the folder is being walked.
    std::vector<fs::path> stale;
    for (const fs::path& path : fs::recursive_directory_iterator(out)) {
        const bool isPage = path.extension() == ".qoi";
        if (!isPage && path.extension() != ".sheet" && path.extension() != ".stamp") continue;
        // A page has one more dotted part before its extension than the index and stamp, so two
        // are stripped.
        if (!wanted.contains((path.parent_path() / (isPage ? path.stem().stem() : path.stem())).lexically_normal()))
            stale.push_back(path);
    }
    for (const fs::path& path : stale) fs::remove(path);
}

}  // namespace

Report CookContent(const fs::path& content, const fs::path& out, const std::vector<fs::path>& only) {
    std::vector<Job> jobs = FindJobs(content, out);
    fs::create_directories(out);
    // Needs the full list of jobs: after the narrowing below it would delete the sheets of every
    // picture not asked for. The folder must exist by now, or walking it would throw.
    RemoveStale(jobs, out);
    if (!only.empty()) jobs = Chosen(jobs, content, only);
    std::map<fs::path, uint64_t> hashes;
    // Runs before the parallel part, so `hashes` needs no lock.
    std::erase_if(jobs, [&](const Job& job) { return IsFresh(job, hashes); });

    std::vector<std::string> failures(jobs.size());
    // Each task writes only its own slot of `failures`, and catches its own errors so that the
    // other pictures are still cooked.
    ParallelFor(jobs.size(), [&](size_t i) {
        try {
            Cook(jobs[i]);
        } catch (const PictureError& error) {
            failures[i] = error.what();
        } catch (const std::exception& error) {
            failures[i] = jobs[i].svg.string() + ": " + error.what();
        }
    });
    // A mistake in a shared file fails every picture that uses it, and is told once.
    std::set<std::string> errors(failures.begin(), failures.end());
    errors.erase("");
    // An empty slot is a picture cooked in this run; fresh ones were dropped earlier and are not
    // counted.
    return {int(std::ranges::count(failures, "")), {errors.begin(), errors.end()}};
}

}  // namespace cook
