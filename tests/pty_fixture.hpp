// A program on a pseudo-terminal that is its controlling terminal, and the
// screen as the other end sees it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <termios.h>
#include <thread>

class PtyFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Forks a child that leads a new session on the terminal, with the
    // terminal as standard input, output and error; in_child then runs there
    // and must exec or exit. A fork refused is a fatal failure.
    void start(const std::function<void()>& in_child);

    // Reads the screen until text shows after what was already seen, both as
    // visible() shows them.
    bool shows(const std::string& text);

    // What of the screen counts as shown; all of it unless a test says otherwise.
    [[nodiscard]] virtual std::string visible(const std::string& screen) const { return screen; }

    void type(const std::string& keys) const;

    // Waits for the child to end; its status, or -1 when it did not end in time.
    int wait_status();

    [[nodiscard]] termios settings_now() const;

    // Whether holds() comes true within the time a slow machine needs.
    template <typename Condition> static bool eventually(Condition holds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!holds()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    std::string screen_;
    std::size_t seen_ = 0;
};
