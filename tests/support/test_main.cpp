#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

int main(int argc, char** argv) {
    // CTest runs every case in its own process, many at once: give each process its own user
    // data folder so no two cases ever read or write one save file.
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && *base == '/') {
        std::filesystem::path own = std::filesystem::path(base) / ("p" + std::to_string(static_cast<long>(::getpid())));
        setenv("XDG_DATA_HOME", own.c_str(), 1);
    }
    testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    if (const char* own = std::getenv("XDG_DATA_HOME")) std::filesystem::remove_all(own, ec);
    std::filesystem::remove_all(std::filesystem::path(test_env::build_dir()) / "test-scratch" /
                                    std::to_string(static_cast<long>(::getpid())),
                                ec);
    return rc;
}
