// Addresses the module hands to the system's default handler: web pages only.
#pragma once

// Opens an http or https address with the default handler; anything else (a file, a
// program, a script scheme) is refused with a log line. 1 when it was opened.
int OpenWebAddress(const char* address);

// Starts the named browser with the address as its one, quoted, argument and that show
// command; only an http or https address without a quote in it. 1 when it was started.
int OpenWebAddressWith(const char* program, const char* address, int show);
