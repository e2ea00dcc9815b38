/*
 * Decodes a JPEG from memory with libjpeg, either just its header or the whole picture as BGR
 * rows. Each JpegRead frees the previous decoder and starts a new one, kept in ctx->internal so
 * that JpegFreeContext can reach it even after a failed read. Errors inside libjpeg jump back to
 * the setjmp in JpegRead.
 */
#include "platform/jpeg/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

struct SDecoder {
  jpeg_decompress_struct info;
  jpeg_error_mgr err;
  jmp_buf escape;
  bool made = false;
};

// libjpeg reports a broken picture by calling this; the decode is abandoned.
void OnError(j_common_ptr info) { longjmp(static_cast<SDecoder*>(info->client_data)->escape, 1); }
// Warnings and traces end here unprinted; a picture that only draws warnings still gives JPEG_OK.
void Quiet(j_common_ptr, int) {}
void QuietMessage(j_common_ptr) {}

}  // namespace

int JpegInitContext(SJpegContext* ctx) {
  if (!ctx) return JPEG_ERR_ARGS;
  // Clears internal without freeing it, so use this on a new or freed context only.
  memset(ctx, 0, sizeof *ctx);
  return JPEG_OK;
}

void JpegFreeContext(SJpegContext* ctx) {
  if (!ctx || !ctx->internal) return;
  auto* d = static_cast<SDecoder*>(ctx->internal);
  if (d->made) jpeg_destroy_decompress(&d->info);
  delete d;
  ctx->internal = nullptr;
}

int JpegRead(SJpegContext* ctx, int what) {
  if (!ctx || !ctx->data || !ctx->size) return JPEG_ERR_ARGS;
  JpegFreeContext(ctx);
  auto* d = new SDecoder();
  ctx->internal = d;
  d->info.err = jpeg_std_error(&d->err);
  d->err.error_exit = OnError;
  d->err.emit_message = Quiet;
  d->err.output_message = QuietMessage;
  d->info.client_data = d;
  // The jump runs no destructors: keep objects that need one out of the code below.
  if (setjmp(d->escape)) return JPEG_ERR_DATA;
  jpeg_create_decompress(&d->info);
  d->made = true;
  jpeg_mem_src(&d->info, const_cast<uint8_t*>(ctx->data), ctx->size);
  if (jpeg_read_header(&d->info, TRUE) != JPEG_HEADER_OK) return JPEG_ERR_DATA;
  ctx->width = int(d->info.image_width);
  ctx->height = int(d->info.image_height);
  ctx->channels = d->info.num_components;
  if (what == JPEG_READ_PARAMS) return JPEG_OK;

  // Only grey and colour pictures decode into BGR rows.
  if (ctx->channels != 1 && ctx->channels != 3) return JPEG_ERR_CHANNELS;
  if (ctx->outChannels != 3 || ctx->outColour != JPEG_CS_BGR || ctx->padBytes < 0) return JPEG_ERR_ARGS;
  d->info.jpeg_color_space = ctx->channels == 1 ? JCS_GRAYSCALE : JCS_YCbCr;
  d->info.out_color_space = JCS_EXT_BGR;
  // With width 10 and padBytes 2 a row takes 32 bytes, so 4 rows need 128, the last padding
  // included.
  const uint64_t stride = uint64_t(ctx->width) * 3 + uint64_t(ctx->padBytes);
  if (!ctx->out || stride * uint64_t(ctx->height) > ctx->outSize) return JPEG_ERR_SIZE;
  jpeg_start_decompress(&d->info);
  if (d->info.output_components != 3) return JPEG_ERR_CHANNELS;
  while (d->info.output_scanline < d->info.output_height) {
    // Padding bytes are left as the caller had them.
    JSAMPROW row = ctx->out + stride * d->info.output_scanline;
    jpeg_read_scanlines(&d->info, &row, 1);
  }
  jpeg_finish_decompress(&d->info);
  return JPEG_OK;
}
