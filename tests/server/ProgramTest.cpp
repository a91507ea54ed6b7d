// The lantervale-server program itself: its flags, started on a free port with a fresh database.
#include <csignal>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace {

// Owns one child process. A pid above zero means that it has been started and not yet waited for.
struct Program {
    pid_t pid = -1;
    int Start(std::vector<std::string> args) {
        pid = fork();
        if (pid == 0) {
            std::vector<char*> argv;
            std::string exe = LV_SERVER_EXE;
            argv.push_back(exe.data());
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and buffers copied from
            // the test process, and 127 matches no status the tests expect.
            _exit(127);
        }
        return pid;
    }
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        // Forgetting the pid keeps the destructor from signalling a number the system may have
        // given to another process.
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ~Program() {
        // Also skips the -1 of a failed fork, since kill with -1 would signal every process it may
        // reach.
        if (pid > 0) {
            kill(pid, SIGTERM);
            Wait();
        }
    }
};

// Polls for up to 500 × 10 ms, about five seconds, and returns 0 if no port appears.
int ReadPort(const std::string& file) {
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(file);
        int port = 0;
        if (in >> port && port > 0) return port;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

} // namespace

TEST(Program, BadCommandLinesExitWithTwo) {
    for (auto args : std::vector<std::vector<std::string>>{
             {"--fault", "drop"}, {"--debug", "--fault", "explode"}, {"--port", "70000"}, {"--frobnicate"}}) {
        Program program;
        program.Start(args);
        EXPECT_EQ(program.Wait(), 2) << args[0];
    }
}

TEST(Program, ServesOnAFreePortWithAFreshDatabaseAndStopsOnSigterm) {
    TestSupport::TempFolder folder;
    std::string portFile = (folder.Path() / "port").string();
    Program program;
    program.Start({"--port", "0", "--db", (folder.Path() / "db.sqlite").string(), "--port-file", portFile});
    int port = ReadPort(portFile);
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    auto app = client.Get("/app?pf=LinuxPlayer&version=0.1.0&pkg=lantervale");
    ASSERT_TRUE(app);
    EXPECT_EQ(app->status, 200);
    EXPECT_NE(app->body.find("allowGuestLogin"), std::string::npos);
    kill(program.pid, SIGTERM);
    // Wait gives -1 for a process killed by the signal, so 0 proves an orderly exit.
    EXPECT_EQ(program.Wait(), 0);
}
