#pragma once

#include <string>
#include <vector>

namespace vantrel {

// The files beside a catalogue that a write replaces. A new version of an article has the file names of the
// old one, so when its rows are rolled back the old rows must get their files back. That happens on
// destruction, unless Commit was called. Files that are new stay in either case.
class ReplacedFiles {
public:
    ReplacedFiles() = default;
    ReplacedFiles(const ReplacedFiles&) = delete;
    ReplacedFiles& operator=(const ReplacedFiles&) = delete;
    ~ReplacedFiles();

    // The path of a file that is about to be written. One that exists is copied aside and made writable.
    // Names come from the product, which may have been downloaded: `name` has been through CleanFileName, and
    // com::Error is thrown if it still stands for a device or a folder.
    std::wstring Prepare(const std::wstring& folder, const std::wstring& name);

    void Commit() noexcept { committed_ = true; }

private:
    struct Backup {
        std::wstring path;
        std::wstring copy;
    };

    std::vector<Backup> backups_;
    bool committed_ = false;
};

}  // namespace vantrel
