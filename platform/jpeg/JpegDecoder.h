// "JpegDec.dll", the JPEG decoder: a context, then one entry that reads either the
// picture's parameters or the whole picture from a memory buffer, as padded rows.
#pragma once

#include <cstdint>

// Colour layouts of the input (the JPEG) and the output rows.
enum : int { JPEG_CS_GRAY = 1, JPEG_CS_YCBCR = 3, JPEG_CS_BGR = 4, JPEG_CS_OTHER = 0 };
// What JpegRead does.
enum : int { JPEG_READ_PARAMS = 0, JPEG_READ_IMAGE = 1 };
// Results.
enum : int { JPEG_OK = 0, JPEG_ERR_ARGS = -1, JPEG_ERR_DATA = -2, JPEG_ERR_CHANNELS = -3, JPEG_ERR_SIZE = -4 };

struct SJpegContext {
  // Input: the JPEG bytes.
  const uint8_t* data;
  uint32_t size;
  // Set by JPEG_READ_PARAMS.
  int width;
  int height;
  int channels;
  // For JPEG_READ_IMAGE: the output layout (3 channels, BGR); grey pictures come out
  // as grey BGR. The output
  // holds height rows of width x outChannels bytes, each followed by padBytes.
  int outColour;
  int outChannels;
  int padBytes;
  uint8_t* out;
  uint64_t outSize;  // bytes at out
  void* internal;
};

#define JPEGDEC_API extern "C" __attribute__((visibility("default")))
// Entries "JpegInitContext", "JpegRead" and "JpegFreeContext" (which ends what a
// read left behind; a context is freed before it is dropped).
JPEGDEC_API int JpegInitContext(SJpegContext* ctx);
JPEGDEC_API int JpegRead(SJpegContext* ctx, int what);
JPEGDEC_API void JpegFreeContext(SJpegContext* ctx);
typedef int (*ProcJpegInitContext)(SJpegContext* ctx);
typedef int (*ProcJpegRead)(SJpegContext* ctx, int what);
typedef void (*ProcJpegFreeContext)(SJpegContext* ctx);
