#pragma once
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// Runs the real executables of the build as child processes for end-to-end checks: the game headless
// with a script, the local backend on a free port with its own database.
namespace Flow {

inline std::string Bin(const std::string& name) {
    return std::string(LV_RUNTIME_DIR) + "/" + name;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A port nobody listens on at the moment of asking.
inline int FreePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    int port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

// A child process whose standard output and error go to one log file.
class Child {
public:
    Child(std::vector<std::string> args, const std::filesystem::path& log,
          std::vector<std::string> env = {}) {
        std::vector<std::string> envs;
        for (char** e = environ; *e; ++e)
            envs.emplace_back(*e);
        for (auto& e : env)
            envs.push_back(std::move(e));
        std::vector<char*> argv, envp;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : envs)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return m_pid > 0; }
    // The exit status, or nullopt when it did not end in time (it is then killed).
    std::optional<int> Wait(std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (m_pid > 0) {
            int status = 0;
            pid_t r = ::waitpid(m_pid, &status, WNOHANG);
            if (r == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() > end) {
                Stop();
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }
    void Stop() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 250 && ::waitpid(m_pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (::waitpid(m_pid, &status, WNOHANG) == 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
        }
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

// Waits until `predicate` holds, checking every 20 ms; false after `limit`.
template <class P> bool WaitFor(P predicate, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The local backend on a port of its own (0: any free one) with a database in `dir`; `extra` are more
// of its flags (`--new-player FILE`, say).
class Backend {
public:
    Backend(const std::filesystem::path& dir, int port = 0, const std::vector<std::string>& extra = {})
        : m_dir(dir) {
        std::filesystem::create_directories(dir);
        const auto portFile = dir / "port";
        std::filesystem::remove(portFile);
        std::vector<std::string> args{Bin("lantervale-server"), "--port", std::to_string(port), "--port-file",
                                      portFile.string(), "--db", (dir / "accounts.sqlite").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        m_child = std::make_unique<Child>(std::move(args), dir / "server.log");
        WaitFor([&] { return !ReadFile(portFile).empty(); }, std::chrono::seconds(20));
        const std::string text = ReadFile(portFile);
        m_port = text.empty() ? 0 : std::stoi(text);
    }
    int Port() const { return m_port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    std::filesystem::path Database() const { return m_dir / "accounts.sqlite"; }
    void Stop() { m_child->Stop(); }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<Child> m_child;
    int m_port = 0;
};

// The game, headless, signed in as the store's guest against `backend` with the data folder
// `dir`/data, playing `script` (written to `dir`/`name`.script) for at most `gameSeconds` of its own
// clock; its log is `dir`/`name`.log. The exit status, or nullopt when it did not end within `limit`.
inline std::optional<int> RunScriptedGame(const std::filesystem::path& dir, const Backend& backend,
                                          const std::string& name, const std::string& script, int gameSeconds,
                                          std::chrono::seconds limit) {
    const std::filesystem::path file = dir / (name + ".script");
    std::ofstream(file) << script;
    Child game({Bin("lantervale"), "--headless", "--seed", "7", "--data", (dir / "data").string(), "--server",
                backend.Url(), "--store-account", "guest", "--seconds", std::to_string(gameSeconds),
                "--input-script", file.string()},
               dir / (name + ".log"),
               {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "LANTERVALE_STORE_CLIENT_ID=lantervale-local",
                "LANTERVALE_STORE_CLIENT_TOKEN=lantervale-local-stand-in"});
    return game.Wait(limit);
}

} // namespace Flow
