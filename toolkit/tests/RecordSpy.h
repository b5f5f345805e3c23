// A bus spy for tests: collects every record of one type raised while it lives.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <vector>

namespace KvTest {

template <class Record> class RecordSpy : public Korvane::Tools::Events::IKvEventListener<Record> {
public:
    RecordSpy() { Korvane::Tools::Events::KvEventManager::AddListener<Record>(this); }
    ~RecordSpy() override { Korvane::Tools::Events::KvEventManager::RemoveListener<Record>(this); }
    RecordSpy(const RecordSpy&) = delete;
    RecordSpy& operator=(const RecordSpy&) = delete;
    void OnKvEvent(Record record) override { records.push_back(record); }
    template <class Kind> [[nodiscard]] int Count(Kind kind) const {
        int n = 0;
        for (const Record& r : records)
            n += r.Event == kind ? 1 : 0;
        return n;
    }
    std::vector<Record> records;
};

} // namespace KvTest
