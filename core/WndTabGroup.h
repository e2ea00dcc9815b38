// A tab group: one owner window switches between page windows, each bound to one of
// the owner's buttons. The group owns neither buttons nor pages: a page the client
// destroyed first is skipped.
#pragma once

#include <list>
#include <utility>

#include "core/WndRef.h"
#include "platform/orlith/XWindow.h"

class XButton;

class IWndTabGroup {
 public:
  typedef std::list<std::pair<XButton*, CWndRef>> PairList;

  virtual void ShowFirstPage() = 0;
  virtual void Select(XButton* button) = 0;
  virtual void MovePages(int x, int y) = 0;
  virtual void HideAll() = 0;
  virtual void SelectCurrent() = 0;
  virtual void AddPair(XButton* button, XWindow* page) = 0;
  virtual PairList::iterator ErasePair(PairList::iterator pos) = 0;
  virtual void Clear() = 0;
  virtual XWindow* GetCurrentPage() = 0;
  virtual XWindow* GetOwner() = 0;
  virtual int GetOwnerWndID() = 0;

 protected:
  ~IWndTabGroup() = default;
};

class CWndTabGroup : public IWndTabGroup {
 public:
  explicit CWndTabGroup(XWindow* owner);
  virtual ~CWndTabGroup();

  void ShowFirstPage() override;
  void Select(XButton* button) override;
  void MovePages(int x, int y) override;
  void HideAll() override;
  void SelectCurrent() override;
  void AddPair(XButton* button, XWindow* page) override;
  PairList::iterator ErasePair(PairList::iterator pos) override;
  void Clear() override;
  XWindow* GetCurrentPage() override { return m_current.Get(); }
  XWindow* GetOwner() override { return m_pOwner; }
  int GetOwnerWndID() override { return m_nOwnerID; }

  const PairList& GetPairs() const { return m_pairs; }

 private:
  void HideCurrent();

  XWindow* m_pOwner;
  int m_nOwnerID;
  CWndRef m_current;
  PairList m_pairs;
};
