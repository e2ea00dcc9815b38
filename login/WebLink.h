// Pages named by the login screens' layouts open in the browser.
#pragma once

// Opens an http or https address with the shell; anything else is refused with a log
// line. False when refused.
bool OpenWebLink(const char* url);
