/*
 * The stream writes to the staging file until commit renames it; without a commit that succeeds,
 * the destructor removes it.
 */
#include "batch/staged_file.h"

#include <stdexcept>
#include <system_error>

namespace quorvex::batch {

StagedFile::StagedFile(std::filesystem::path target)
    : target_(std::move(target)), staging_(target_.parent_path() / ("." + target_.filename().string() + ".partial"))
{
    stream_.open(staging_, std::ios::binary | std::ios::trunc);
    if (!stream_) throw std::runtime_error("cannot create " + staging_.string());
}

StagedFile::~StagedFile()
{
    if (committed_) return;
    stream_.close();
    // The error is dropped because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove(staging_, ignored);
}

void StagedFile::commit()
{
    // Closing flushes the buffer, so a late write error shows before the rename replaces the
    // target.
    stream_.close();
    if (stream_.fail()) throw std::runtime_error("cannot write " + staging_.string());
    std::error_code error;
    std::filesystem::rename(staging_, target_, error);
    if (error) throw std::runtime_error("cannot write " + target_.string() + ": " + error.message());
    committed_ = true;
}

}  // namespace quorvex::batch
