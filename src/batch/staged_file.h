// An output file written as it goes into a hidden file beside its target and renamed
// over the target only when it is committed: an interrupted or failed run leaves the
// earlier file as it was. For the CSV files, which can grow too large to hold in memory.
#pragma once

#include <filesystem>
#include <fstream>

namespace quorvex::batch {

class StagedFile {
public:
    // Throws std::runtime_error naming the file when it cannot be created.
    explicit StagedFile(std::filesystem::path target);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    std::ofstream& stream() { return stream_; }
    // Throws std::runtime_error naming the file when a write or the rename failed.
    void commit();

private:
    std::filesystem::path target_;
    std::filesystem::path staging_;
    std::ofstream stream_;
    bool committed_ = false;
};

}  // namespace quorvex::batch
