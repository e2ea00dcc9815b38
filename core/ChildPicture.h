// Pictures a window hands to its children. A child frees the picture it shows when it
// is given another one and when it goes, so each child holds a reference of its own:
// the window and its children never free one reference twice, and no window frees
// the picture another window of the same file still shows.
#pragma once

class IBitmap;
class XWindow;

// Loads the picture by its path (a reference of the child's own) and shows it in the
// child, which gives back the one it held. The picture, or null when it cannot be
// loaded (the child then shows none).
IBitmap* GiveChildPicture(XWindow* child, const char* path);
// The picture the caller holds, with one more reference for the child. A picture the
// image loader did not hand out (the host's icons) is shown as it is: nobody frees it.
IBitmap* GiveChildPicture(XWindow* child, IBitmap* picture);
// The picture the caller holds with one more reference, for a child's setter that takes
// a reference over (a button's state pictures); a picture the loader did not hand out
// comes back as it is.
IBitmap* ChildReference(IBitmap* picture);
// Gives back exactly the child's reference; it shows nothing.
void TakeChildPicture(XWindow* child);
