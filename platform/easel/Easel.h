// "Easel.dll": bitmaps of 16-bit RGB565 pixels with an optional alpha plane, and the
// software canvas the game client draws the interface on.
#pragma once

#include <cstdint>

#include "platform/win32/Win32.h"

struct ICanvas;

// Blend flags of bitmap drawing.
enum : int { BLIT_COPY = 0, BLIT_ALPHA = 3, BLIT_MASK = 4 };

struct __attribute__((visibility("default"))) IBitmap {
  virtual BOOL Create(int width, int height) = 0;  // zero-filled pixels
  // Decodes a TGA or BMP image (by its content); 0 on a malformed image.
  virtual BOOL LoadFromMemory(const void* data, uint32_t size) = 0;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  virtual uint16_t* GetPixelInfo() = 0;  // width*height RGB565 values, row by row
  virtual uint8_t* GetAlphaInfo() = 0;   // width*height alpha values, null without alpha plane
  virtual void SetAlpha(int alpha) = 0;  // whole-bitmap alpha, 0..256
  virtual int GetAlpha() = 0;
  // Draws w x h pixels from (sx, sy) of this bitmap at (dx, dy) of the canvas.
  virtual void Draw(ICanvas* canvas, int dx, int dy, int w, int h, int sx, int sy, int flags) = 0;
  // A new bitmap holding a copy of a part of this one; null when outside.
  virtual IBitmap* SubImage(int x, int y, int w, int h) = 0;
  virtual void Release() = 0;

 protected:
  ~IBitmap() = default;
};

struct __attribute__((visibility("default"))) IAlphaBitmap : IBitmap {
  virtual BOOL CreateAlpha(int width, int height) = 0;  // pixels and alpha plane
  virtual void Blit(ICanvas* canvas, int dx, int dy, int alpha) = 0;

 protected:
  ~IAlphaBitmap() = default;
};

// Run-length encoded 8-bit images with a palette (animation frames).
struct __attribute__((visibility("default"))) IRleBitmap : IBitmap {
  virtual BOOL LoadRle(const void* data, uint32_t size) = 0;  // copies the data
  virtual void SetPalette(const uint16_t* palette, int flags) = 0;

 protected:
  ~IRleBitmap() = default;
};

struct __attribute__((visibility("default"))) ITTFont {
  virtual int GetHeight() = 0;
  virtual int GetTextWidth(const char* text, int length) = 0;  // length -1: up to the zero
  virtual void Release() = 0;

 protected:
  ~ITTFont() = default;
};

struct __attribute__((visibility("default"))) ICanvas {
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  virtual uint16_t* GetPixels() = 0;  // width*height RGB565 values
  virtual void SetClip(const RECT* clip) = 0;  // null: the whole canvas
  virtual void GetClip(RECT* clip) = 0;
  virtual void FillRect(const RECT& rect, uint16_t colour, int mode, int alpha) = 0;
  virtual void DrawLine(int x1, int y1, int x2, int y2, uint16_t colour, int mode, int alpha) = 0;
  virtual void DrawPoint(int x, int y, uint16_t colour, int mode, int alpha) = 0;
  virtual void DrawBitmap(int x, int y, IBitmap* bitmap, const RECT* source, int flags, int alpha) = 0;
  // GBK text; flags bit 1 clips to clip (or the canvas clip when null).
  virtual void DrawText(ITTFont* font, int x, int y, const char* text, int length, uint16_t colour,
                        int flags, const RECT* clip) = 0;
  virtual void Release() = 0;

 protected:
  ~ICanvas() = default;
};

// Entries "CreateIBitmap", "CreateIAlphaBitmap", "CreateIRleBitmap": (version 1, out, 0) -> nonzero.
typedef int (*ProcCreateIBitmap)(int version, IBitmap** out, int reserved);
typedef int (*ProcCreateIAlphaBitmap)(int version, IAlphaBitmap** out, int reserved);
typedef int (*ProcCreateIRleBitmap)(int version, IRleBitmap** out, int reserved);
// Entries "CreateICanvas" (width, height, out) and "CreateIFont" (the fixed-width
// stand-in font: cell width and height per byte, out).
typedef int (*ProcCreateICanvas)(int width, int height, ICanvas** out);
typedef int (*ProcCreateIFont)(int cellWidth, int height, ITTFont** out);

// The same entries, for programs that link the library.
extern "C" __attribute__((visibility("default"))) int CreateIBitmap(int version, IBitmap** out, int reserved);
extern "C" __attribute__((visibility("default"))) int CreateIAlphaBitmap(int version, IAlphaBitmap** out, int reserved);
extern "C" __attribute__((visibility("default"))) int CreateIRleBitmap(int version, IRleBitmap** out, int reserved);
extern "C" __attribute__((visibility("default"))) int CreateICanvas(int width, int height, ICanvas** out);
extern "C" __attribute__((visibility("default"))) int CreateIFont(int cellWidth, int height, ITTFont** out);

inline uint16_t RGB565(int r, int g, int b) {
  return uint16_t(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | ((b & 0xF8) >> 3));
}
