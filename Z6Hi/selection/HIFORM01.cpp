// Reads a stored shape; HIFORM01_drawing.cpp measures and draws it.
#include "Z6Hi/selection/HIFORM01.h"

#include <array>
#include <cstring>
#include <limits>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/selection/sketch_tools.h"

namespace z6hi {
namespace {

constexpr std::string_view kSource = "Z6Hi\\HIFORM01";
constexpr RuntimeError kMalformedChunk = kBadRecordLength;

// How far from its corner a picture may reach; lines that lie outside the outline are cut there.
constexpr Point kPictureReach{70, 50};

// Cuts bytes off the front of what is left of a chunk.
ConstBuffer take(ConstBuffer& rest, std::size_t size) {
  // A size that the file states is tested here before the cut, so a record that claims more than
  // the chunk holds ends as malformed.
  if (size > rest.size()) B_throw(kMalformedChunk);
  const ConstBuffer taken = rest.first(size);
  rest = rest.subspan(size);
  return taken;
}

template <class Value>
Value take(ConstBuffer& rest) {
  // Copied bytewise, because a value may begin at any offset in the chunk, whether aligned for its
  // type or not.
  Value value{};
  std::memcpy(&value, take(rest, sizeof value).data(), sizeof value);
  return value;
}

// Returns the index of the first new element.
template <class Element>
short grow(B_Array<Element>& elements, short& count, short added) {
  // The sum below is formed as int, so it can be tested before it is narrowed. With a count of 3
  // and 2 added, the array runs from 1 to 5, `count` becomes 5 and the result is 4.
  if (added < 0) B_throw(kIllegalCall);
  if (count + added > std::numeric_limits<short>::max()) B_throw(kOutOfMemory);
  elements.pRedim(1, count + added);
  return static_cast<short>(std::exchange(count, static_cast<short>(count + added)) + 1);
}

template <class Element>
void copyElements(ConstBuffer data, B_Array<Element>& elements, int first) {
  // Runs until the data is used up, so its size must be a multiple of the element size; `append`
  // tests that first.
  for (int index = first; !data.empty(); ++index) elements(index) = take<Element>(data);
}

class Shape {
 public:
  // Bytes at the end that are no more than a head count as padding.
  void addItems(ConstBuffer items) {
    while (items.size() > sizeof(shapes::ItemHead)) {
      const auto head = take<shapes::ItemHead>(items);
      // Each is tested by itself: a count of -2 and a size of -10 would multiply to 20 bytes,
      // which `take` might accept.
      if (head.count < 0 || head.elementSize < 0) B_throw(kMalformedChunk);
      // Taken whatever the type is, so that an item of another type is stepped over and the next
      // head is found.
      const ConstBuffer data = take(items, head.count * head.elementSize);
      if (head.type == shapes::kRasterItem) append(head, data, rasters_);
      if (head.type == shapes::kLineItem) append(head, data, lines_);
    }
  }

  void draw(short x, short y) const {
    P_hiform01_zeichnen(x, y, rasterCount_, rasters_, lineCount_, lines_);
  }

 private:
  template <class Element>
  void append(const shapes::ItemHead& head, ConstBuffer data, B_Array<Element>& elements) {
    // Holds the stated element size to that of the struct: 3 elements of 10 bytes do not pass for
    // 3 of 12.
    if (data.size() != head.count * sizeof(Element)) B_throw(kMalformedChunk);
    variablenheader added;
    P_hiform01_variablenkopf(head.type, head.count, added, rasterCount_, rasters_, lineCount_,
                             lines_);
    // Fills the room just made. A count of 0 makes no room, but then there is no data either and
    // nothing is copied.
    copyElements(data, elements, added.firstIndex);
  }

  // The counts tell how many elements are in use, not the array bounds: an empty shape still has
  // an element 1 in both arrays.
  short rasterCount_ = 0;
  B_Array<rasterseite> rasters_{1, 1};
  short lineCount_ = 0;
  B_Array<prssatz> lines_{1, 1};
};

class ShapeFile {
 public:
  ShapeFile() {
    if (const short status = file_.open(masterDataPath(u"form.dat "))) {
      raiseStatus(status, kSource, 203);
    }
  }

  // A missing data chunk ends the shape.
  Shape read(const B_String& name) {
    // Chunk 0 of kind V begins with the number of data chunks; those are of kind D and count from
    // 1.
    if (const short status = readChunk(u"V", name, 0)) raiseStatus(status, kSource, 222);
    const int chunkCount = take<short>(content_);
    Shape shape;
    for (int number = 1; number <= chunkCount; ++number) {
      const short status = readChunk(u"D", name, static_cast<short>(number));
      if (status == btr::kKeyNotFound) break;
      if (status != btr::kOk) raiseStatus(status, kSource, 251);
      // The elements are copied out here, before the next read overwrites the chunk.
      shape.addItems(content_);
    }
    return shape;
  }

 private:
  short readChunk(const B_String& kind, const B_String& name, short number) {
    B_String key = shapes::chunkKey(kind, name, number);
    const auto [status, length] = P_btrvfar(btr::kGetEqual, file_.positionBlock(), chunk_, key, 0);
    // Leaves out the key at the front. A record no longer than the key gives an empty view, and
    // taking the chunk count from that raises the malformed error.
    content_ = ConstBuffer(chunk_).first(length).subspan(std::min(length, shapes::kKeySize));
    return status;
  }

  KeyedFile file_;
  std::array<std::byte, shapes::kChunkSize> chunk_{};
  // It points into `chunk_`, so it holds only until the next read.
  ConstBuffer content_;  // of the chunk that was read last
};

}  // namespace

void P_hiform01_variablenkopf(const short& type, const short& count, variablenheader& header,
                              short& rasterCount, B_Array<rasterseite>& rasters, short& lineCount,
                              B_Array<prssatz>& lines) {
  const ErrorLine line{405010060};
  // Returns before `header` is touched, so the caller's values stay in it.
  if (count == 0 || (type != shapes::kRasterItem && type != shapes::kLineItem)) return;
  header.firstIndex = type == shapes::kRasterItem ? grow(rasters, rasterCount, count)
                                                  : grow(lines, lineCount, count);
  header.handleHigh = type;
  header.handleLow = header.firstIndex;
}

void P_hiform01_formbild(const short& x, const short& y, const B_String& name, short& error) {
  const ErrorLine line{405010010};
  try {
    const ViewPort picture({x, y, x + kPictureReach.x, y + kPictureReach.y});
    // The shape is read to its end before drawing begins, so an error in a late chunk leaves no
    // half-drawn picture.
    ShapeFile().read(name).draw(x, y);
  } catch (RuntimeError number) {
    error = static_cast<short>(number);
  }
}

}  // namespace z6hi
