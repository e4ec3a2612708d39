#pragma once
// The versioned schema. A database is at the version of the last migration applied to it
// (table schema_version); Migrate applies the missing ones in order, each in its own
// transaction. A migration is never edited once released: changes are new migrations.

#include <span>

namespace server {

struct Migration {
    int version;
    const char* sqlite;
    const char* postgresql;
};

std::span<const Migration> Migrations();
int NewestSchemaVersion();

}  // namespace server
