/*
 * Names the outcomes of the backend's calls as compile-time integers, so that dividing a code by
 * 100 tells which call it belongs to: 10500 and 10504 both give 105.
 */
#pragma once
// The backend's result codes: one block of a hundred per call, the first code of a block meaning success.
namespace bt::server::codes {

inline constexpr int kLogin = 10500, kLoginMissing = 10501, kLoginDatabase = 10502, kLoginUnknownEmail = 10503,
                     kLoginWrongPassword = 10504;
inline constexpr int kProfile = 10600, kProfileMissing = 10601, kProfileDatabase = 10602, kProfileBadToken = 10603,
                     kProfileNotFound = 10604;
inline constexpr int kRegister = 10700, kRegisterMissing = 10701, kRegisterDatabase = 10702, kRegisterBadToken = 10703,
                     kRegisterUnknownGame = 10704, kRegisterAlready = 10705;
// Offsets differ between blocks: the database code is 10803 here but ends in 02 elsewhere, because
// 10802 is taken by kEventInvalid. Use the names rather than adding an offset to a block's first
// code.
inline constexpr int kEvent = 10800, kEventMissing = 10801, kEventInvalid = 10802, kEventDatabase = 10803,
                     kEventBadToken = 10804, kEventNotRegistered = 10805, kEventNoEvents = 10806, kEventBadEvents = 10807;
inline constexpr int kRefresh = 10900, kRefreshMissing = 10901, kRefreshDatabase = 10902, kRefreshWrongAccess = 10903,
                     kRefreshBadToken = 10904;
inline constexpr int kCertificate = 12200, kCertificateMissing = 12201, kCertificateDatabase = 12202,
                     kCertificateUnknownPlayer = 12203;
// The numbers have a gap, with 12304 following 12302.
inline constexpr int kAd = 12300, kAdMissing = 12301, kAdDatabase = 12302, kAdNotFound = 12304;

}  // namespace bt::server::codes
