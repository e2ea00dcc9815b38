// Addresses the module hands to the system's default handler: web pages only.
#pragma once

// Opens an http or https address with the default handler; anything else (a file, a
// program, a script scheme) is refused with a log line. 1 when it was opened.
int OpenWebAddress(const char* address);
