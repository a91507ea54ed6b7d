#pragma once
// A child process of the build's own executables, for tests that kill it with SIGKILL at a moment of
// their choosing and start it again on the same files.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/boot/GameProcess.h"

extern char** environ;

namespace Reliability {

// The executables' folder, file reading and waiting are the end-to-end flows' own.
using Flow::Bin;
using Flow::ReadFile;
using Flow::WaitFor;

class Process {
public:
    // Standard output and error go to `log` (appended, so the runs of one test stay in one file).
    Process(std::vector<std::string> args, const std::filesystem::path& log) {
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() { Kill(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool Started() const { return m_pid > 0; }
    // True when it had already ended by itself.
    bool Kill() {
        if (m_pid <= 0) return true;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return false;
    }
    // The exit status, or nullopt when it did not end within `limit` (it is then killed).
    std::optional<int> Wait(std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (m_pid > 0) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (std::chrono::steady_clock::now() > end) {
                Kill();
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return m_status;
    }

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

// The local backend on a free port with its database in `dir`; started again on the same database by
// Restart after a kill.
class Server {
public:
    Server(std::filesystem::path dir, std::vector<std::string> extra = {})
        : m_dir(std::move(dir)), m_extra(std::move(extra)) {
        std::filesystem::create_directories(m_dir);
        Start();
    }
    void Start() {
        const auto portFile = m_dir / "port";
        std::filesystem::remove(portFile);
        std::vector<std::string> args{
            Bin("lantervale-server"), "--port", "0", "--port-file", portFile.string(), "--db",
            Database().string()};
        args.insert(args.end(), m_extra.begin(), m_extra.end());
        m_process = std::make_unique<Process>(std::move(args), m_dir / "server.log");
        WaitFor([&] { return !ReadFile(portFile).empty(); }, std::chrono::seconds(30));
        const std::string text = ReadFile(portFile);
        m_port = text.empty() ? 0 : std::stoi(text);
    }
    void KillNow() { m_process->Kill(); }
    void Restart() {
        KillNow();
        Start();
    }
    int Port() const { return m_port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    std::filesystem::path Database() const { return m_dir / "accounts.sqlite"; }
    std::filesystem::path Log() const { return m_dir / "server.log"; }

private:
    std::filesystem::path m_dir;
    std::vector<std::string> m_extra;
    std::unique_ptr<Process> m_process;
    int m_port = 0;
};

} // namespace Reliability
