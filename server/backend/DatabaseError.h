#pragma once
// The one error every store throws, whichever database is underneath.
#include <stdexcept>

namespace bt::server {

/// A failed database call; the message names the statement's purpose and the database's reason.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bt::server
