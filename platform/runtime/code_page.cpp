#include "platform/runtime/code_page.h"

#include "basis/B_Char.h"

namespace platform {
namespace {

// The upper half of DOS code page 850.
constexpr std::u16string_view kUpperHalf =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
    u"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
    u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
    u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
static_assert(kUpperHalf.size() == 128);

// The two control codes that the screens use as symbols.
constexpr int kFirstTriangle = 30;
constexpr std::u16string_view kTriangles = u"▲▼";

// A character beyond the code page stands for itself, so that the host can name a directory in any
// script; unless it is half of a pair, or one of those that hold a byte.
char16_t foreignCharacter(char16_t character) {
  constexpr char16_t kFirstSurrogate = 0xD800;
  return basis::codeOf(character) > 0xFF && character < kFirstSurrogate ? character : u'?';
}

char16_t unicodeOf(char16_t character) {
  const int code = basis::codeOf(character);
  if (code == kFirstTriangle || code == kFirstTriangle + 1)
    return kTriangles[code - kFirstTriangle];
  if (code < 0x80) return character;
  return code <= 0xFF ? kUpperHalf[code - 0x80] : foreignCharacter(character);
}

char16_t characterFor(char32_t unicode) {
  if (unicode < 0x80) return static_cast<char16_t>(unicode);
  if (unicode > 0xFFFF) return u'?';
  const auto sought = static_cast<char16_t>(unicode);
  if (const auto at = kTriangles.find(sought); at != std::u16string_view::npos) {
    return kFirstTriangle + at;
  }
  const auto at = kUpperHalf.find(sought);
  return at == std::u16string_view::npos ? foreignCharacter(sought) : basis::characterOf(0x80 + at);
}

bool isContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string toUtf8(const B_String& text) {
  std::string utf8;
  const auto append = [&](int byte) { utf8 += static_cast<char>(byte); };
  for (const char16_t character : text.view()) {
    const char16_t unicode = unicodeOf(character);
    if (unicode < 0x80) {
      append(unicode);
      continue;
    }
    if (unicode < 0x800) {
      append(0xC0 | unicode >> 6);
    } else {
      append(0xE0 | unicode >> 12);
      append(0x80 | (unicode >> 6 & 0x3F));
    }
    append(0x80 | (unicode & 0x3F));
  }
  return utf8;
}

B_String fromUtf8(std::string_view utf8) {
  std::u16string text(utf8.size(), u' ');
  std::size_t length = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t unicode = static_cast<unsigned char>(utf8[at++]);
    if (unicode >= 0x80) {
      unicode &= unicode < 0xE0 ? 0x1F : 0x0F;
      while (at < utf8.size() && isContinuation(utf8[at])) {
        unicode = unicode << 6 | (utf8[at++] & 0x3F);
      }
      if (unicode < 0x80) unicode = U'?';
    }
    text[length++] = characterFor(unicode);
  }
  text.resize(length);
  return text;
}

}  // namespace platform
