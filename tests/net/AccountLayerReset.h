#pragma once
// One call that puts every static of the account layer back as a fresh start finds it, each
// class by its own reset, so that no test reads a value an earlier test left behind.
#include "engine/http/PictureCache.h"
#include "src/account/BadgeController.h"
#include "src/account/CurrentVenner.h"
#include "src/account/EventManagerBase.h"
#include "src/account/GameIdentifiers.h"
#include "src/net/APIErrorMessages.h"
#include "src/net/AWSWrapper.h"
#include "src/net/GenerateUUID.h"
#include "src/net/WebComms.h"

namespace bt::testing {

inline void ResetAccountLayer() {
  Quorvell::Net::WebComms::Reset();
  Quorvell::Net::AWSWrapper::ResetSettings();
  Quorvell::Net::APIErrorMessages::Reset();
  Quorvell::Net::GenerateUUID::Reset();
  Quorvell::Venmark::CurrentVenner::Reset();
  Quorvell::Venmark::EventManagerBase::Reset();
  Quorvell::Venmark::GameIdentifiers::Reset();
  Quorvell::Venmark::BadgeController::Reset();
  // The ads' and badges' pictures, kept by address: a port used again must not find an earlier test's.
  engine::PictureCache::Instance() = engine::PictureCache();
}

}  // namespace bt::testing
