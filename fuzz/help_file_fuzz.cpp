// The help-file reader on any bytes: building the index and reading topics
// must end, stay within the buffer and keep lines and counts in bounds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "input/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<char> bytes(data, data + size);
  bytes.push_back(0);  // fmemopen wants a buffer even for no input
  zyrak::HelpState help;
  help.file = zyrak::HelpReader(fmemopen(bytes.data(), size, "rb"));
  zyrak::ScanHelpFile(help);
  for (const zyrak::HelpTopic& entry : help.index)
    if (entry.lineCount < 1 || entry.offset > size) std::abort();
  for (int topic : {0, 1, 5, 43, 65535})
    for (const char* language : {"DK", "UK"}) {
      const zyrak::FoundHelpTopic found = zyrak::FindHelpTopic(help, topic, language);
      if (found.title.size() > zyrak::kMaxHelpLine || found.lineCount > zyrak::kMaxHelpLineCount)
        std::abort();
      for (int i = 0; i < found.lineCount; ++i)
        if (help.file.ReadHelpLine().size() > zyrak::kMaxHelpLine) std::abort();
    }
  return 0;
}
