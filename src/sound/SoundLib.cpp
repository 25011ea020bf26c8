// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/SoundLib.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "sound/FileStream.h"
#include "ui/Error.h"

namespace sound {

void SoundLib::LoadFromFile(const std::string& fileName) {
    FFileName.clear();
    file_.reset();
    offsets_.clear();
    FileStream file(fileName, FileStream::Mode::Read);
    sounds_.LoadFromStream(file);
    FFileName = fileName;
    // The file as read is kept open, its sounds' places worked out from
    // the table: the signature and count, then each sound's header and
    // samples, one after another.
    if (const int kept = ::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0); kept >= 0) {
        file_ = std::shared_ptr<const int>(new int(kept), [](const int* fd) {
            ::close(*fd);
            delete fd;
        });
        std::uint64_t at = 8;
        for (int i = 0; i < sounds_.FCount(); ++i) {
            at += SoundEntry::kHeaderSize;
            offsets_.push_back(at);
            at += static_cast<std::uint64_t>(sounds_.GetSound(i).DataSize);
        }
    }
}

bool SoundLib::ReadSamplesAgain(int index, SampleData& into) const {
    if (!file_ || index < 0 || static_cast<std::size_t>(index) >= offsets_.size()) return false;
    std::size_t done = 0;
    while (done < into.size()) {
        const ::ssize_t n = ::pread(*file_, into.data() + done, into.size() - done,
                                    static_cast<::off_t>(offsets_[static_cast<std::size_t>(index)] + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void SoundLib::Reload() {
    if (FFileName.empty()) {
        throw ui::Error("LoadFromFile must be called first");
    }
    // Copy first: LoadFromFile empties the name it is given by reference.
    const std::string fileName = FFileName;
    LoadFromFile(fileName);
}

}  // namespace sound
