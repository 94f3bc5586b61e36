#pragma once
// A command run through the shell, for tests of programs as separate processes.
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

/// Runs `command` through the shell with standard error joined to standard output.
inline Outcome RunShellCommand(const std::string& command) {
  Outcome outcome;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, n);
  const int status = ::pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}
