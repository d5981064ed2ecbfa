// A range of a keyed file, shown page by page in a list dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "Z6Hi/common/ListDialog.h"
#include "platform/records/record_manager.h"

namespace z6hi {

// What is a screen's own in such a list. The record buffer is the screen's, too.
struct KeyedList {
  struct Labels {
    std::int32_t readPage = 11000;
    std::int32_t pageBack = 11100;
    std::int32_t pageOn = 11200;
  };

  // Runs a read and returns its status: 9 for a record that does not belong in the list. As the
  // record manager does, it leaves the key of the record found in `key`. Records of the list may
  // share a key.
  std::function<short(short operation, B_String& key)> read;
  // Sets the cells of a row from the record just read, or those of a row without a record. The
  // row's cells are blank before, so that a cell it leaves is chosen as blanks.
  std::function<void(short row, bool hasRecord)> fillRow;
  // The position of the record just read, which tells it from all others. It is asked after
  // `fillRow`.
  std::function<B_String()> marker;
  // Reads the record at a marker and returns the status, leaving its key in `key`; the file then
  // stands on it. The status tells whether another program has deleted it.
  std::function<short(const B_String& marker, B_String& key)> readAt;

  // Where a status that a page read does not accept is raised.
  std::string_view source;
  int raiseLine;
  Labels labels{};

  bool stopsAtBounds = true;   // false: a page goes on for as long as `read` delivers
  bool showsRowByRow = false;  // true: each row as it is read, not the page when it is complete

  // In place of the dialog's own way to switch the paging buttons.
  std::function<void(bool onFirstPage, bool onLastPage)> showButtons{};
  // Told when paging back has met the start of the range, before its first page is read.
  std::function<void()> backAtStart{};
};

struct KeyRange {
  B_String lowestKey;  // where the range begins, at the full length of the key; may be blank
  B_String first{};    // the markers of its first and its last record
  B_String last{};
};

class KeyedPages {
 public:
  // The dialog must be open before a page is shown, and outlive this object.
  KeyedPages(ListDialog& dialog, KeyedList list) : dialog_(dialog), list_(std::move(list)) {}
  KeyedPages(const KeyedPages&) = delete;
  KeyedPages& operator=(const KeyedPages&) = delete;

  // Shows the page that begins at or after `startKey`, or the range's first page when no record is
  // there. It may be called again for another range.
  void show(KeyRange range, const B_String& startKey);

  // For ListDialog::run. A turn goes from the page's first or last record, found again by its
  // marker, so that records which share its key are listed, too. Once another program has deleted
  // that record, the turn goes from its key: paging on lists the records behind it, paging back
  // those before it. Paging back to the start of the range shows its first page, which is as full
  // as it can be. A turn reads ahead first: when no record follows the page, or when the page
  // begins at the first record left in the range, the page stays and the key is answered as at the
  // range's end, so that the rows offered are still those that were read. A page that reaches the
  // first or the last record left in the range makes that the range's bound, and its paging buttons
  // show so.
  Paging paging(PagingStyle style);

 private:
  // A record at an edge of the page: its marker, and the key under which it was read.
  struct Edge {
    B_String marker;
    B_String key;
  };

  bool canTurn(Direction direction) const;
  // Reads the record after the page, or for a page back the range's first one; returns whether
  // there was one. Where there is none, the range ends at the page, and the paging buttons are
  // shown again.
  bool readAheadOrCutRange(Direction direction);
  void turn(Direction direction);
  std::int32_t labelOf(Direction direction) const;
  B_String fitted(const B_String& key) const { return key.padded(range_.lowestKey.len()); }
  // The chooser's plan, with the key at the length of the range's.
  PageRead planFrom(const B_String& startKey, short direction) const;
  // The same for a page. One from a key begins at the range's start when `startKey` lies behind
  // the file. A turn begins beside the edge record that the file stands on, or without it at the
  // record behind or before `startKey`, the edge's key.
  PageRead planRead(const B_String& startKey, short direction, bool standsOnEdge = false) const;
  // Puts the file on the record of an edge, and returns whether it is still there under its key.
  bool standOn(const Edge& edge) const;
  bool readRecord(short operation, B_String& key) const;
  // Both return whether the range ended within the page.
  bool showPage(const B_String& startKey, short direction, bool standsOnEdge = false);
  bool fillRows(PageRead plan);
  void showPagingButtons() const;

  ListDialog& dialog_;
  KeyedList list_;
  KeyRange range_;
  Edge top_;  // the page's first and last record
  Edge bottom_;
};

}  // namespace z6hi
