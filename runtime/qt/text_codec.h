// GBK text to and from the toolkit's strings, through the C library's iconv.
#pragma once

#include <iconv.h>

#include <QString>
#include <string>
#include <string_view>

#include "runtime/result.h"

namespace runtime::qt {

// One direction of conversion, opened once: opening looks the codec up in the system's
// conversion modules every time.
class IconvConverter {
 public:
  IconvConverter(const char* to, const char* from);
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  // A failure when the C library has no such conversion; Run then converts nothing.
  Result<void> Ready() const;
  // Back to the initial state, as a new text starts.
  void Start();
  // Converts as much as it can; stops at the first byte that cannot be converted, leaving
  // `in`/`inLeft` there.
  void Run(char*& in, std::size_t& inLeft, std::string& out);

 private:
  bool Opened() const;

  const char* to_;
  const char* from_;
  iconv_t cd_;
};

// The binding holds one and hands it to its windows and their controls.
class TextCodec {
 public:
  TextCodec();

  // Bytes that are no GBK character show as U+FFFD; GBK's user-defined codes and the lone byte
  // 0xFF as the private-use characters that code page 936 gives them.
  QString FromGbk(std::string_view gbk);
  // Characters without a GBK form become "?".
  std::string ToGbk(const QString& text);

 private:
  IconvConverter fromGbk_;
  IconvConverter toGbk_;
};

}  // namespace runtime::qt
