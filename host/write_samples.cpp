// z6hi-samples DIRECTORY: writes the sample data. The build runs it.
#include <iostream>

#include "basis/B_Error.h"
#include "host/samples/sample_data.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: z6hi-samples DIRECTORY\n";
    return 2;
  }
  try {
    host::writeSampleData(argv[1]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "z6hi-samples: " << error.what() << '\n';
  } catch (RuntimeError error) {
    std::cerr << "z6hi-samples: runtime error " << error << '\n';
  }
  return 1;
}
