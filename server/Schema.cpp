#include "server/Schema.h"

namespace server {
namespace {

// Version 1: devices, events (a repeat of an event id is dropped by a unique index; NULL ids,
// from apps that send none, never collide), the remote log, analytics and app events, sign-ups.
// The two page indexes cover the parents' page's counts, so it reads no table rows for them.
constexpr Migration kMigrations[] = {
    {1,
     R"(CREATE TABLE devices (id TEXT PRIMARY KEY, first_seen_ms INTEGER NOT NULL);
CREATE TABLE events (
  id INTEGER PRIMARY KEY, device_id TEXT NOT NULL, game TEXT NOT NULL, kind INTEGER NOT NULL,
  task TEXT NOT NULL, action TEXT NOT NULL, label TEXT NOT NULL, date_value INTEGER NOT NULL,
  measure INTEGER NOT NULL, level INTEGER NOT NULL, language TEXT NOT NULL, event_id TEXT,
  received_ms INTEGER NOT NULL, occurred_ms INTEGER NOT NULL, day TEXT NOT NULL);
CREATE UNIQUE INDEX events_once ON events (device_id, game, event_id);
CREATE INDEX events_by_task ON events (device_id, game, kind, task, label);
CREATE INDEX events_by_day ON events (device_id, game, kind, day, label);
CREATE TABLE log_lines (id INTEGER PRIMARY KEY, text TEXT NOT NULL, received_ms INTEGER NOT NULL);
CREATE TABLE client_events (id INTEGER PRIMARY KEY, source TEXT NOT NULL, name TEXT NOT NULL,
  json TEXT NOT NULL, received_ms INTEGER NOT NULL);
CREATE TABLE sign_ups (id INTEGER PRIMARY KEY, email TEXT NOT NULL, account TEXT NOT NULL,
  list TEXT NOT NULL, interest TEXT NOT NULL, received_ms INTEGER NOT NULL);)",
     R"(CREATE TABLE devices (id TEXT PRIMARY KEY, first_seen_ms BIGINT NOT NULL);
CREATE TABLE events (
  id BIGSERIAL PRIMARY KEY, device_id TEXT NOT NULL, game TEXT NOT NULL, kind SMALLINT NOT NULL,
  task TEXT NOT NULL, action TEXT NOT NULL, label TEXT NOT NULL, date_value BIGINT NOT NULL,
  measure BIGINT NOT NULL, level BIGINT NOT NULL, language TEXT NOT NULL, event_id TEXT,
  received_ms BIGINT NOT NULL, occurred_ms BIGINT NOT NULL, day TEXT NOT NULL);
CREATE UNIQUE INDEX events_once ON events (device_id, game, event_id);
CREATE INDEX events_by_task ON events (device_id, game, kind, task, label);
CREATE INDEX events_by_day ON events (device_id, game, kind, day, label);
CREATE TABLE log_lines (id BIGSERIAL PRIMARY KEY, text TEXT NOT NULL, received_ms BIGINT NOT NULL);
CREATE TABLE client_events (id BIGSERIAL PRIMARY KEY, source TEXT NOT NULL, name TEXT NOT NULL,
  json TEXT NOT NULL, received_ms BIGINT NOT NULL);
CREATE TABLE sign_ups (id BIGSERIAL PRIMARY KEY, email TEXT NOT NULL, account TEXT NOT NULL,
  list TEXT NOT NULL, interest TEXT NOT NULL, received_ms BIGINT NOT NULL);)"},
    // Version 2: the parents' page reads per-day counts that a trigger keeps as events come in
    // (a repeat that the unique index drops fires no trigger), instead of counting every event
    // of a child each time; the two page indexes give way to one for the time events.
    {2,
     R"(CREATE TABLE day_counts (device_id TEXT NOT NULL, game TEXT NOT NULL, day TEXT NOT NULL, task TEXT NOT NULL,
  success INTEGER NOT NULL, failure INTEGER NOT NULL, PRIMARY KEY (device_id, game, day, task)) WITHOUT ROWID;
INSERT INTO day_counts SELECT device_id, game, day, task, SUM(label = 'success'), SUM(label = 'failure')
  FROM events WHERE kind = 0 GROUP BY device_id, game, day, task;
CREATE TRIGGER events_counted AFTER INSERT ON events WHEN NEW.kind = 0 BEGIN
  INSERT INTO day_counts VALUES (NEW.device_id, NEW.game, NEW.day, NEW.task, NEW.label = 'success', NEW.label = 'failure')
  ON CONFLICT (device_id, game, day, task) DO UPDATE SET success = success + excluded.success,
  failure = failure + excluded.failure;
END;
DROP INDEX events_by_task;
DROP INDEX events_by_day;
CREATE INDEX events_by_time ON events (device_id, game, kind, occurred_ms);)",
     R"(CREATE TABLE day_counts (device_id TEXT NOT NULL, game TEXT NOT NULL, day TEXT NOT NULL, task TEXT NOT NULL,
  success BIGINT NOT NULL, failure BIGINT NOT NULL, PRIMARY KEY (device_id, game, day, task));
INSERT INTO day_counts SELECT device_id, game, day, task, SUM(CASE WHEN label = 'success' THEN 1 ELSE 0 END),
  SUM(CASE WHEN label = 'failure' THEN 1 ELSE 0 END) FROM events WHERE kind = 0 GROUP BY device_id, game, day, task;
CREATE FUNCTION count_event() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO day_counts VALUES (NEW.device_id, NEW.game, NEW.day, NEW.task,
    CASE WHEN NEW.label = 'success' THEN 1 ELSE 0 END, CASE WHEN NEW.label = 'failure' THEN 1 ELSE 0 END)
  ON CONFLICT (device_id, game, day, task) DO UPDATE SET success = day_counts.success + EXCLUDED.success,
    failure = day_counts.failure + EXCLUDED.failure;
  RETURN NULL;
END $$;
CREATE TRIGGER events_counted AFTER INSERT ON events FOR EACH ROW WHEN (NEW.kind = 0) EXECUTE FUNCTION count_event();
DROP INDEX events_by_task;
DROP INDEX events_by_day;
CREATE INDEX events_by_time ON events (device_id, game, kind, occurred_ms);)"},
    // Version 3 (PostgreSQL; SQLite keeps one table): events partitioned by month of their day,
    // one partition a month (events_2027_01 holds the days from 2027-01-01 to before
    // 2027-02-01) and a default partition for a month that has none, so the purge drops whole
    // months. A unique index on a partitioned table must hold the month, so the repeat check
    // moves to event_ids. create_event_month makes a month's partition (the migration for the
    // months already played and the current and next one, the purge a month ahead);
    // drop_event_months_before drops the months before a day and says how many events went.
    {3, "-- SQLite keeps one events table",
     R"(CREATE TABLE event_ids (device_id TEXT NOT NULL, game TEXT NOT NULL, event_id TEXT NOT NULL, day TEXT NOT NULL,
  PRIMARY KEY (device_id, game, event_id));
INSERT INTO event_ids SELECT device_id, game, event_id, MIN(day) FROM events WHERE event_id IS NOT NULL
  GROUP BY device_id, game, event_id;
DROP TRIGGER events_counted ON events;
ALTER TABLE events RENAME TO events_unpartitioned;
ALTER INDEX events_by_time RENAME TO events_unpartitioned_by_time;
ALTER INDEX events_pkey RENAME TO events_unpartitioned_pkey;
CREATE TABLE events (
  id BIGSERIAL, device_id TEXT NOT NULL, game TEXT NOT NULL, kind SMALLINT NOT NULL,
  task TEXT NOT NULL, action TEXT NOT NULL, label TEXT NOT NULL, date_value BIGINT NOT NULL,
  measure BIGINT NOT NULL, level BIGINT NOT NULL, language TEXT NOT NULL, event_id TEXT,
  received_ms BIGINT NOT NULL, occurred_ms BIGINT NOT NULL, day TEXT NOT NULL, PRIMARY KEY (id, day))
  PARTITION BY RANGE (day);
CREATE TABLE events_default PARTITION OF events DEFAULT;
CREATE FUNCTION create_event_month(in_month TEXT) RETURNS VOID LANGUAGE plpgsql AS $$
DECLARE first DATE := date_trunc('month', in_month::date)::date;
BEGIN
  EXECUTE format('CREATE TABLE IF NOT EXISTS %I PARTITION OF events FOR VALUES FROM (%L) TO (%L)',
    'events_' || to_char(first, 'YYYY_MM'), to_char(first, 'YYYY-MM-DD'),
    to_char(first + interval '1 month', 'YYYY-MM-DD'));
EXCEPTION WHEN check_violation THEN
  -- The default partition already holds events of that month: they stay there.
  RAISE NOTICE 'events of % stay in the default partition', to_char(first, 'YYYY-MM');
END $$;
CREATE FUNCTION drop_event_months_before(oldest TEXT) RETURNS BIGINT LANGUAGE plpgsql AS $$
DECLARE part RECORD; dropped BIGINT := 0; n BIGINT;
BEGIN
  FOR part IN SELECT c.relname FROM pg_inherits i JOIN pg_class c ON c.oid = i.inhrelid
      WHERE i.inhparent = 'events'::regclass AND c.relname ~ '^events_[0-9]{4}_[0-9]{2}$' LOOP
    IF to_char(to_date(substr(part.relname, 8), 'YYYY_MM') + interval '1 month', 'YYYY-MM-DD') <= oldest THEN
      EXECUTE format('SELECT count(*) FROM %I', part.relname) INTO n;
      EXECUTE format('DROP TABLE %I', part.relname);
      dropped := dropped + n;
    END IF;
  END LOOP;
  RETURN dropped;
END $$;
SELECT create_event_month(month) FROM (SELECT DISTINCT substr(day, 1, 7) || '-01' AS month FROM events_unpartitioned) months;
SELECT create_event_month(to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD'));
SELECT create_event_month(to_char(now() AT TIME ZONE 'UTC' + interval '1 month', 'YYYY-MM-DD'));
INSERT INTO events SELECT * FROM events_unpartitioned;
SELECT setval(pg_get_serial_sequence('events', 'id'), COALESCE((SELECT MAX(id) FROM events), 0) + 1, false);
DROP TABLE events_unpartitioned;
CREATE INDEX events_by_time ON events (device_id, game, kind, occurred_ms);
CREATE TRIGGER events_counted AFTER INSERT ON events FOR EACH ROW WHEN (NEW.kind = 0) EXECUTE FUNCTION count_event();)"},
    // Version 4 (SQLite; PostgreSQL checks repeats in event_ids and keeps its indexes): the
    // single writer's cost was the index pages a group dirties, one per child in each index
    // keyed by the child. Only the time events are read by time, so only they stay in that
    // index; the repeat check leads with the event id, which starts with its time, so a group's
    // new ids land on the last page or two. The games of a child are read from the day counts
    // and the time events; deleting a child reads the whole table (a rare step of the admin).
    {4,
     R"(DROP INDEX events_by_time;
CREATE INDEX events_by_time ON events (device_id, game, kind, occurred_ms) WHERE kind IN (1, 2);
DROP INDEX events_once;
CREATE UNIQUE INDEX events_once ON events (event_id, device_id, game);)",
     "SELECT 1 -- PostgreSQL keeps its indexes (an empty script is an error there)"},
};

}  // namespace

std::span<const Migration> Migrations() { return kMigrations; }

int NewestSchemaVersion() { return kMigrations[std::size(kMigrations) - 1].version; }

}  // namespace server
