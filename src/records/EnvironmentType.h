#pragma once

namespace EnvironmentType {

/// The service environment. Any other value counts as PRD.
enum eEnvironmentType : int { PRD, SIT, PRE, PREXG };

} // namespace EnvironmentType
