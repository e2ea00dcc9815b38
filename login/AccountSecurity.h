// The account-security program ("data\tibe\tibe.exe" of the game directory): the login
// background and the notice panel hand it the account and close the game.
#pragma once

// Starts the program for the account of the login form, or the launcher's account
// when the account launcher started the client, then closes the game. An account name
// that cannot travel as one argument (quotes, control characters, too long) is
// refused with a log line, and the game stays; a program that does not start closes
// the game all the same. 1 when the game was closed.
int StartAccountSecurity();

// Starts the program with option ("-zuv" or "-vek") and the account as one argument:
// 1 when it started, 0 when it did not, kLaunchRefused (after a log line as above)
// when the account cannot be one argument.
constexpr int kLaunchRefused = -1;
int LaunchAccountSecurity(const char* option, const char* account);

// The command line for the account under the client directory, into out (size bytes);
// false when the account cannot be one argument or the line does not fit.
bool BuildAccountSecurityCommand(const char* clientDir, const char* option, const char* account, char* out,
                                 int size, char* program, int programSize);
