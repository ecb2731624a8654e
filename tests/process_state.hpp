// What the kernel says of a running process.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <sys/types.h>

// The state letter of a process in /proc: S while it sleeps in a read, T when
// stopped; '?' when there is no such process.
inline char process_state(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t after_name = text.rfind(") ");
    return after_name == std::string::npos ? '?' : text[after_name + 2];
}
