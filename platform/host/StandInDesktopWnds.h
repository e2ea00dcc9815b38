// Windows the client places on the module's desktop itself (window 842): the `set`
// key "hostwnd ID [visible=1]". Each window event such a window gets is the record
// "hostwnd ID EVENT P1 P2 shown|hidden", with whether it was visible then.
#pragma once

class CStandInHost;

void RegisterDesktopWindowKeys(CStandInHost* host);
