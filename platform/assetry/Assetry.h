// "Assetry.dll": the resource manager. A resource script is a tree of objects, each
// with a type name, an id, a name, properties and sub-objects (docs/resource-script.md).
#pragma once

#include <cstdint>

struct ILogger;

struct __attribute__((visibility("default"))) IResObject {
  virtual const char* GetType() = 0;  // the type name, as written
  virtual int GetID() = 0;
  virtual const char* GetName() = 0;
  virtual int GetIndex() = 0;  // position among its parent's sub-objects
  virtual IResObject* GetParent() = 0;

  virtual int GetSubObjCount() = 0;
  virtual IResObject* GetSubObj(int index) = 0;  // null outside 0..count-1
  virtual IResObject* FindSubObj(const char* name) = 0;  // first sub-object of that name

  virtual int GetPropertyCount() = 0;
  virtual const char* GetPropertyName(int index) = 0;  // null outside 0..count-1
  virtual bool HasProperty(const char* name) = 0;
  // Property names match without regard to case.
  virtual const char* GetPropertyString(const char* name) = 0;  // null when absent
  virtual int GetPropertyInt(const char* name, int def) = 0;
  // Number of values an integer-array property holds (a single integer holds one).
  virtual int GetPropertyValueCount(const char* name) = 0;
  // Copies at most max values; returns how many were copied.
  virtual int GetPropertyIntArray(const char* name, int32_t* out, int max) = 0;
  // A colour property (three integers red, green, blue) as 0xRRGGBB.
  virtual uint32_t GetPropertyColor(const char* name, uint32_t def) = 0;
  // Copies into out at most limit bytes, limit being the size of out: a binary
  // property's bytes (its full size in bytes is returned), or an integer array's values
  // as 32-bit little-endian words, as many whole ones as fit (the number of values is
  // returned). 0 when absent.
  virtual int GetPropertyBinary(const char* name, void* out, int limit) = 0;
  // Gives the object another type name, so that a later build makes another control.
  virtual void SetType(const char*) {}

 protected:
  ~IResObject() = default;
};

struct __attribute__((visibility("default"))) IResScript {
  virtual IResObject* GetRoot() = 0;
  // The object with this id, searched level by level from the root's sub-objects.
  virtual IResObject* GetObjectByID(int id) = 0;
  virtual void Release() = 0;

 protected:
  ~IResScript() = default;
};

struct __attribute__((visibility("default"))) IResMgr {
  // null when the file is missing, malformed or the key does not match its header.
  virtual IResScript* Open(const char* path, int flags, const char* key) = 0;
  // Parses a script held in memory; name is used in log lines.
  virtual IResScript* OpenFromMemory(const char* name, const char* text, uint32_t size, const char* key) = 0;
  virtual void Release() = 0;

 protected:
  ~IResMgr() = default;
};

// The entry "CreateResMgr": (version 5, logger, out) -> nonzero when *out was made.
typedef int (*ProcCreateResMgr)(int version, ILogger* logger, IResMgr** out);
