#include "core/Module1.h"

namespace Module1 {

SimInputs PrevInputs;

}  // namespace Module1
