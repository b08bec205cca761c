#include "engine/persistence/FolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace engine {
namespace {

// A second holder is refused while the first lives, in this process or another; a killed holder
// leaves no lock behind.
TEST(FolderLock, OneHolderAtATimeAndNoneLeftByAKilledOne) {
    testing::TempFolder folder;
    std::string error;
    {
        auto first = FolderLock::Take(folder.Path(), error);
        ASSERT_TRUE(first) << error;
        EXPECT_FALSE(FolderLock::Take(folder.Path(), error));
        EXPECT_NE(error.find("is in use by another game"), std::string::npos) << error;
    }
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        auto lock = FolderLock::Take(folder.Path(), error);
        const char told = lock ? 'y' : 'n';
        if (write(ready[1], &told, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char told = 0;
    ASSERT_EQ(read(ready[0], &told, 1), 1);
    ASSERT_EQ(told, 'y');
    EXPECT_FALSE(FolderLock::Take(folder.Path(), error));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(FolderLock::Take(folder.Path(), error)) << error;
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace engine
