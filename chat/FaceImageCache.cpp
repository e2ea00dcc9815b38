#include "chat/FaceImageCache.h"

#include <string>

#include "platform/orlith/OrlithHelper.h"

namespace {

const char* const kNames[CFaceImageCache::kCount] = {
    "放心", "死了", "高兴", "汗",   "再见", "微笑", "呆",   "大怒",     "兴奋", "疑惑",
    "天真", "英雄", "吃",   "哭",   "着急", "酷",   "害羞", "小鸡",     "生气", "贪婪",
    "大哭", "支持", "暴笑", "打人", "做操", "变脸", "瞌睡", "拜一拜",   "是吗", "偷笑",
    "大笑", "友好", "情书", "点子", "食物", "太阳", "月亮", "鬼",       "酒",   "逊",
    "礼物", "亲",   "金子", "女生", "男生", "情人", "电话", "问号",     "好",   "感叹号",
    "红药", "蓝药", "晕",   "新鲜", "澜垣", "花",   "便便", "Vek",      "心",   "爽",
    "去哪里", "等我", "几级", "组我", "GO", "平安符", "我喜欢你", "5", "笨",   "雪",
    "心碎", "伞",   "醒目", "狗",   "猪",   "信",   "雨",   "骷髅",     "白痴", "寒",
};

CFaceImageCache* g_pFaceCache = nullptr;

std::string ImagePath(int n) { return std::string("Chat\\Face\\") + kNames[n] + ".tga"; }

int Index(int n) { return n < 0 || n >= CFaceImageCache::kCount ? 0 : n; }

}  // namespace

CFaceImageCache::CFaceImageCache() {
  CImageLoader* loader = CImageLoader::GetInstance();
  for (int n = 0; n < kCount; ++n) m_images[n] = loader ? loader->LoadImageA(ImagePath(n).c_str()) : nullptr;
}

CFaceImageCache::~CFaceImageCache() {
  CImageLoader* loader = CImageLoader::GetInstance();
  for (IBitmap* image : m_images)
    if (image && loader) loader->FreeImage(image);
}

bool CFaceImageCache::Create() {
  if (!g_pFaceCache) g_pFaceCache = new CFaceImageCache();
  return g_pFaceCache != nullptr;
}

void CFaceImageCache::Destroy() {
  delete g_pFaceCache;
  g_pFaceCache = nullptr;
}

CFaceImageCache* CFaceImageCache::GetInstance() { return g_pFaceCache; }

IBitmap* CFaceImageCache::GetImage(int n) { return g_pFaceCache ? g_pFaceCache->m_images[Index(n)] : nullptr; }

int CFaceImageCache::GetFrame(int n) { return g_pFaceCache && n >= 0 ? g_pFaceCache->m_frames[Index(n)] : 0; }

int CFaceImageCache::GetFrameCount(int n) {
  IBitmap* image = GetImage(n);
  return image && image->GetHeight() > 0 ? image->GetWidth() / image->GetHeight() : 0;
}

void CFaceImageCache::Tick() {
  if (!g_pFaceCache) return;
  for (int n = 0; n < kCount; ++n) {
    if (!g_pFaceCache->m_images[n]) continue;
    int& frame = g_pFaceCache->m_frames[n];
    frame = frame < GetFrameCount(n) - 1 ? frame + 1 : 0;
  }
}

const char* CFaceImageCache::GetName(int n) { return n >= 0 && n < kCount ? kNames[n] : ""; }
