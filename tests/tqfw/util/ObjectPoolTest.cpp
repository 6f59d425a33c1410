/*
 * Checks the pool through its static calls, borrow and giveBack, and through the pool object that
 * getPool returns for a class. A record goes round one cycle: it is borrowed, filled, given back,
 * cleared if its class has a public clear, and lent out again, oldest first. The record classes
 * below differ in whether and how they offer clear, which decides what the pool does on return.
 */
#include "tqfw/util/ObjectPool.h"

#include "support/LogCapture.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <string>

using platform::LogLevel;
using vexar::ObjectPool;

// Pools live for the whole process, so each test uses record classes of its own.
namespace pooltest {

struct Clearable {
    std::string message;
    // Counts the calls, so a second return that cleared the record again would show as 2.
    int clears = 0;
    void clear() {
        message.clear();
        ++clears;
    }
};

struct Plain {
    std::string message;
};

// Has a clear that outside code cannot call; the pool must treat it like a class without one
// instead of failing to compile.
class PrivateClear {
public:
    std::string message;

private:
    void clear() { message.clear(); }
};

struct FirstInFirstOut {
    int id = 0;
    void clear() {}
};

struct Fresh {
    void clear() {}
};

struct Nulls {
    void clear() {}
};

} // namespace pooltest

TEST(ObjectPool, AnEmptyPoolMakesANewRecordEachTime) {
    auto first = ObjectPool::borrow<pooltest::Fresh>();
    auto second = ObjectPool::borrow<pooltest::Fresh>();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Both records are still held here, so a new one cannot reuse the first one's address.
    EXPECT_NE(first, second);
    EXPECT_EQ(ObjectPool::getPool<pooltest::Fresh>().size(), 0u);
}

TEST(ObjectPool, RecordsGoOutOldestFirst) {
    auto a = ObjectPool::borrow<pooltest::FirstInFirstOut>();
    auto b = ObjectPool::borrow<pooltest::FirstInFirstOut>();
    ObjectPool::giveBack(a);
    ObjectPool::giveBack(b);
    testsupport::TraceCapture traced;
    EXPECT_EQ(ObjectPool::borrow<pooltest::FirstInFirstOut>(), a);
    EXPECT_EQ(ObjectPool::borrow<pooltest::FirstInFirstOut>(), b);
    // The pool is empty by now, so this third borrow makes a new record. It writes no trace line,
    // which is why three borrows give two lines.
    EXPECT_NE(ObjectPool::borrow<pooltest::FirstInFirstOut>(), a);
    EXPECT_EQ(traced.lines(), std::vector<std::string>(2, "从对象池中获取到对象 pooltest::FirstInFirstOut"));
}

TEST(ObjectPool, GivingBackClearsTheRecordOnceAndHoldsItOnce) {
    auto& pool = ObjectPool::getPool<pooltest::Clearable>();
    auto record = pool.borrowObject();
    record->message = "金币不足";
    testsupport::LogCapture log;
    pool.returnObject(record);
    // The second return is refused with a warning: the size stays 1 and the record is not cleared
    // again.
    pool.returnObject(record);
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_EQ(record->clears, 1);
    EXPECT_TRUE(record->message.empty());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "该对象已经在对象池中了"));
    EXPECT_EQ(pool.borrowObject(), record);
}

TEST(ObjectPool, ARecordWithoutAPublicClearGoesBackAsItWas) {
    testsupport::LogCapture log;
    auto plain = ObjectPool::borrow<pooltest::Plain>();
    plain->message = "kept";
    ObjectPool::giveBack(plain);
    EXPECT_EQ(ObjectPool::borrow<pooltest::Plain>()->message, "kept");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "你最好给pooltest::Plain添加clear方法清除原有数据"));

    auto hidden = ObjectPool::borrow<pooltest::PrivateClear>();
    hidden->message = "kept";
    ObjectPool::giveBack(hidden);
    EXPECT_EQ(ObjectPool::borrow<pooltest::PrivateClear>()->message, "kept");
}

TEST(ObjectPool, OnePoolPerClass) {
    auto& first = ObjectPool::getPool<pooltest::Plain>();
    EXPECT_EQ(&ObjectPool::getPool<pooltest::Plain>(), &first);
    // The two pools are of different types, so their addresses can be compared only as plain
    // pointers.
    EXPECT_NE(static_cast<const void*>(&ObjectPool::getPool<pooltest::Clearable>()), static_cast<const void*>(&first));
    EXPECT_EQ(first.className(), "pooltest::Plain");
}

TEST(ObjectPool, NothingGivenBackIsRefused) {
    testsupport::LogCapture log;
    ObjectPool::giveBack(std::shared_ptr<pooltest::Nulls>());
    EXPECT_EQ(ObjectPool::getPool<pooltest::Nulls>().size(), 0u);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "nothing to give back"));
    // Had the null been stored, it would come out here as the oldest entry.
    EXPECT_TRUE(ObjectPool::borrow<pooltest::Nulls>());
}
