// A filesystem holding one recording on storage that stops answering mid-play: its first seconds
// and its last bytes read at once, any other read waits until SIGUSR1. For the benchmark's
// let-go measurement; run in the foreground, it says "mounted" on stdout once the kernel has it.
#define FUSE_USE_VERSION 31

#include "FileBytes.h"

#include <fuse.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

using namespace vornika;

// 16-bit mono at 8 kHz, as the benchmark's other recordings.
constexpr int kBytesPerSecond = 16000;
constexpr off_t kDataBytes = off_t(kBytesPerSecond) * 600;
constexpr off_t kHeaderBytes = 44;
constexpr off_t kFileBytes = kHeaderBytes + kDataBytes;
// Three seconds play before the storage stops answering.
constexpr off_t kAnsweredBytes = kHeaderBytes + off_t(kBytesPerSecond) * 3;
// Type finders look for tags at the end of a file; those reads belong to opening it, not playing.
constexpr off_t kAnsweredTail = 64 * 1024;
constexpr const char *kName = "/recording.wav";

std::atomic<bool> released = false;
QByteArray header;

void release(int) { released = true; }

bool answered(off_t offset, size_t size)
{
    const off_t end = offset + off_t(size);
    return end <= kAnsweredBytes || offset >= kFileBytes - kAnsweredTail;
}

int getAttributes(const char *path, struct stat *st, fuse_file_info *)
{
    std::memset(st, 0, sizeof *st);
    if (std::strcmp(path, "/") == 0) {
        st->st_mode = S_IFDIR | 0755;
        st->st_nlink = 2;
        return 0;
    }
    if (std::strcmp(path, kName) != 0)
        return -ENOENT;
    st->st_mode = S_IFREG | 0444;
    st->st_nlink = 1;
    st->st_size = kFileBytes;
    return 0;
}

int openFile(const char *path, fuse_file_info *info)
{
    if (std::strcmp(path, kName) != 0)
        return -ENOENT;
    // Every read reaches us as the reader asked for it: no page cache, no read-ahead past the stop.
    info->direct_io = 1;
    return 0;
}

int readFile(const char *, char *buffer, size_t size, off_t offset, fuse_file_info *)
{
    if (offset >= kFileBytes)
        return 0;
    size = std::min(size, size_t(kFileBytes - offset));
    // Polled, so that the loop's cancellation at unmount ends a waiting read too.
    while (!released && !answered(offset, size))
        usleep(10000);
    std::memset(buffer, 0, size);
    if (offset < kHeaderBytes)
        std::memcpy(buffer, header.constData() + offset, size_t(std::min<off_t>(kHeaderBytes - offset, off_t(size))));
    return int(size);
}

void *initialised(fuse_conn_info *, fuse_config *)
{
    std::puts("mounted");
    std::fflush(stdout);
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MOUNTPOINT\n", argv[0]);
        return 2;
    }
    header = riff({chunk("fmt ", fmtBody({})), chunk("data", {}, kDataBytes)}, kFileBytes - 8);
    struct sigaction action = {};
    action.sa_handler = release;
    sigaction(SIGUSR1, &action, nullptr);

    fuse_operations operations = {};
    operations.getattr = getAttributes;
    operations.open = openFile;
    operations.read = readFile;
    operations.init = initialised;
    char foreground[] = "-f";
    char *fuseArgs[] = {argv[0], foreground, argv[1], nullptr};
    return fuse_main(3, fuseArgs, &operations, nullptr);
}
