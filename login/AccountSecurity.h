// The account-security program ("data\tibe\tibe.exe" of the game directory): the login
// background and the notice panel hand it the account and close the game.
#pragma once

// Starts the program for the account of the login form, or the launcher's account
// when the account launcher started the client, then closes the game. An account name
// that cannot travel as one argument (quotes, control characters, too long) is
// refused with a log line, and the game stays. 1 when the program was started.
int StartAccountSecurity();

// Starts the program with option ("-zuv" or "-vek") and the account as one argument;
// refused with a log line as above. 1 when it was started.
int LaunchAccountSecurity(const char* option, const char* account);

// The command line for the account under the client directory, into out (size bytes);
// false when the account cannot be one argument or the line does not fit.
bool BuildAccountSecurityCommand(const char* clientDir, const char* option, const char* account, char* out,
                                 int size, char* program, int programSize);
