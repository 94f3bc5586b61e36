#pragma once
// The browser build's deployment settings at start (see src/net/PageDeployment.h).

namespace Quorvell::Net {

/// Applies the settings the page read before main ran (page-deployment.js) for the page's own
/// origin; a bad file or origin leaves the account layer without a backend, with a log line saying why.
void ApplyPageDeployment();

}  // namespace Quorvell::Net
