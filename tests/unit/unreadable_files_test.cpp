// Files in the game's directory that cannot be read are told as such: a game
// file is "cannot be read", not "file not found", and a saved game that
// cannot be read is left out of the list.
#include "saved_games_world.h"

#include <sys/wait.h>

namespace unreadable_files_test {
namespace {

class UnreadableFiles : public GameDirectoryTest {
  protected:
    // Runs `check` where a file of mode 000 cannot be read: as this user, or
    // as "nobody" when the tests run as root (who reads everything).
    static void AsAnOrdinaryUser(void (*check)()) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
            check();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
};

TEST_F(UnreadableFiles, AreToldAsUnreadableAndNotListed) {
    chmod(".", 0777);
    for (const char* name : {"GAME.DA1", "GAME.DA2", "GAME.D$$", "A.$AV", "B.$AV", "names.txt", "err.txt"})
        WriteFile(name, "");
    chmod("names.txt", 0666);
    chmod("err.txt", 0666);
    chmod("GAME.DA1", 0);
    chmod("B.$AV", 0);
    AsAnOrdinaryUser([] {
        std::string names;
        for (const std::string& name : SavedGameNames()) names += name + " ";
        std::FILE* out = std::fopen("names.txt", "w");
        std::fputs(names.c_str(), out);
        std::fclose(out);
        int ignored = std::system("'" TALEPLAY_PATH "' --plain GAME </dev/null >/dev/null 2>err.txt");
        (void)ignored;
    });
    EXPECT_EQ(ReadFile("names.txt"), "A ");
    EXPECT_EQ(ReadFile("err.txt"), "GAME.DA1: cannot be read: Permission denied\n");
}

}  // namespace
}  // namespace unreadable_files_test
