#include "Z6Hi/selection/page_sources.h"

#include "Z6Hi/common/guards.h"

namespace z6hi {

void KeyedSourceBase::open() {
  const short status = file_.open(range_.path);
  const bool acceptsLong = range_.longRecords == KeyedRange::LongRecords::acceptedAlsoAtOpen;
  if (acceptsLong ? !delivered(status) : status != btr::kOk) {
    raiseStatus(status, range_.source, range_.lines.open);
  }
}

bool KeyedSourceBase::moveToStart() { return seek(range_.startKey, Direction::forward); }

bool KeyedSourceBase::moveBeside(short row, Direction direction) {
  return seek(keyOfRow_.at(row), direction);
}

bool KeyedSourceBase::moveOn(Direction direction) {
  return readUntilListed(stepOperation(direction), direction);
}

void KeyedSourceBase::put(Page& page, short row) {
  keyOfRow_[row] = key_;
  show(page, row);
}

bool KeyedSourceBase::seek(const B_String& key, Direction direction) {
  key_ = key;
  return readUntilListed(direction == Direction::forward ? btr::kGetGreater : btr::kGetLess,
                         direction);
}

bool KeyedSourceBase::readUntilListed(short operation, Direction direction) {
  const Buffer buffer =
      range_.bufferLength > 0 ? firstCharacters(record(), range_.bufferLength) : record();
  const bool acceptsLong = range_.longRecords != KeyedRange::LongRecords::raised;
  for (;; operation = stepOperation(direction)) {
    const short status = file_.read(operation, buffer, key_, range_.keyNumber);
    if (status == btr::kEndOfFile) return false;
    if (acceptsLong ? !delivered(status) : status != btr::kOk) {
      raiseStatus(status, range_.source, raiseLineOf(operation));
    }
    if (const Verdict verdict = judge(); verdict != Verdict::passedOver) {
      return verdict == Verdict::listed;
    }
  }
}

int KeyedSourceBase::raiseLineOf(short operation) const {
  switch (operation) {
    case btr::kGetGreater:
      return range_.lines.getGreater;
    case btr::kGetNext:
      return range_.lines.getNext;
    case btr::kGetLess:
      return range_.lines.getLess;
    default:
      return range_.lines.getPrevious;
  }
}

void NumberedSource::setEntries(int first, int last, int start) {
  first_ = first;
  last_ = last;
  start_ = start;
}

bool NumberedSource::moveToStart() {
  entry_ = start_ - 1;
  return moveOn(Direction::forward);
}

bool NumberedSource::moveBeside(short row, Direction direction) {
  entry_ = entryInRow(row);
  return moveOn(direction);
}

bool NumberedSource::moveOn(Direction direction) {
  do {
    entry_ += stepOf(direction);
    if (entry_ < first_ || entry_ > last_) return false;
  } while (!isListed(entry_));
  return true;
}

void NumberedSource::put(Page& page, short row) {
  entryOfRow_[row] = entry_;
  show(entry_, page, row);
}

}  // namespace z6hi
