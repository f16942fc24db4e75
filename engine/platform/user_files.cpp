#include "engine/platform/user_files.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

constexpr const char* GAME_DIR = "paintbook";

std::atomic<FileStep> g_fault{FileStep::NONE};

// Returns true when the test hook wants `step` to fail; errno is then set as the system would.
bool injected(FileStep step) {
    if (g_fault.load() != step) return false;
    errno = step == FileStep::WRITE ? ENOSPC : EIO;
    return true;
}

std::string home_dir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

std::string reason(int err) {
    return std::strerror(err);
}

void log_write_failure(const std::string& path, const char* what, int err) {
    log_error("user files: cannot write " + path + ": " + what + ": " + reason(err));
}

// Writes all of `data`, retrying short writes and interrupts.
bool write_all(int fd, std::string_view data) {
    size_t done = 0;
    if (g_fault.load() == FileStep::WRITE) {
        // A disk that fills up part way: some bytes land before the error.
        size_t half = data.size() / 2;
        while (done < half) {
            ssize_t n = ::write(fd, data.data() + done, half - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        injected(FileStep::WRITE);
        return false;
    }
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

std::string user_data_dir() {
    namespace fs = std::filesystem;
    fs::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The base-directory rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        std::string home = home_dir();
        if (home.empty()) {
            log_error("user files: no home folder to keep user data in");
            return {};
        }
        base = fs::path(home) / ".local" / "share";
    }
    fs::path dir = base / GAME_DIR;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        log_error("user files: cannot create " + dir.string() + ": " +
                  (ec ? ec.message() : std::string("not a folder")));
        return {};
    }
    std::string out = dir.string();
    if (out.back() != '/') out += '/';
    return out;
}

std::string user_file_path(std::string_view name) {
    if (!name.empty() && name.front() == '/') return std::string(name);
    std::string dir = user_data_dir();
    if (dir.empty()) return {};
    return dir + std::string(name);
}

std::optional<std::string> read_file(std::string_view name) {
    std::string path = user_file_path(name);
    if (path.empty()) return std::nullopt;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) log_error("user files: cannot read " + path + ": " + reason(errno));
        return std::nullopt;
    }
    std::string out;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            log_error("user files: cannot read " + path + ": " + reason(err));
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool write_file_atomic(std::string_view name, std::string_view data) {
    std::string path = user_file_path(name);
    if (path.empty()) {
        log_error("user files: cannot write " + std::string(name) + ": no user data folder");
        return false;
    }
    static std::atomic<unsigned> counter{0};
    // The temporary file sits beside the target so the rename never crosses file systems.
    std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    int fd =
        injected(FileStep::OPEN) ? -1 : ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        log_write_failure(path, "open", errno);
        return false;
    }
    auto fail = [&](const char* what, int err, bool close_fd) {
        if (close_fd) ::close(fd);
        ::unlink(tmp.c_str());
        log_write_failure(path, what, err);
        return false;
    };
    if (!write_all(fd, data)) return fail("write", errno, true);
    if (injected(FileStep::FSYNC) || ::fsync(fd) != 0) return fail("fsync", errno, true);
    // close() can report a deferred write error (network file systems); the fd is gone either way.
    if (injected(FileStep::CLOSE)) {
        int err = errno;
        ::close(fd);
        return fail("close", err, false);
    }
    if (::close(fd) != 0) return fail("close", errno, false);
    if (injected(FileStep::RENAME) || ::rename(tmp.c_str(), path.c_str()) != 0)
        return fail("rename", errno, false);

    // Make the rename itself durable; the new content is already in place, so a failure here
    // is not a failed write.
    std::string dir = std::filesystem::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void set_file_fault_for_test(FileStep step) {
    g_fault.store(step);
}

} // namespace engine
