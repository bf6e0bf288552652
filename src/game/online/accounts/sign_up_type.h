#pragma once

namespace Account {

/// How the account was created; the preference "SignUpType" holds its name.
enum class SignUpType { None, Anonymous, Facebook, Apple, Email, PlayGames };

SignUpType StoredSignUpType();

}  // namespace Account
