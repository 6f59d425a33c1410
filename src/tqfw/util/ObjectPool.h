// Pools of records that are made and dropped very often (alert contents, clicks, loader-group
// requests, icons, list rows): one pool per class, found by the class, created on first use and
// kept for the whole process. A borrower takes a record and gives it back when done; the pool
// calls the record's public clear() on the way in, so the next borrower gets it empty. A class
// without clear() is pooled as it was left, and its borrowers set every field they use.
//
//     auto message = ObjectPool::borrow<MessageVO>();
//     ...
//     ObjectPool::giveBack(message);
//
// Records go out oldest first. A record already in the pool is never held twice. The pool keeps
// no list of lent records: one that is never given back is simply dropped by its borrower.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace vexar {

namespace detail {
std::string qualifiedClassName(const std::type_info& type);
void tracePoolMessage(std::string_view message);
void warnPoolMessage(std::string_view message);
} // namespace detail

class ObjectPool {
public:
    template <typename T>
    class Pool;

    template <typename T>
    static Pool<T>& getPool() {
        static Pool<T> pool;
        return pool;
    }

    template <typename T>
    static std::shared_ptr<T> borrow() {
        return getPool<T>().borrowObject();
    }

    template <typename T>
    static void giveBack(std::shared_ptr<T> record) {
        getPool<T>().returnObject(std::move(record));
    }
};

template <typename T>
class ObjectPool::Pool {
public:
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // The oldest record given back, or a new one made without arguments.
    std::shared_ptr<T> borrowObject() {
        if (m_list.empty()) {
            return std::make_shared<T>();
        }
        std::shared_ptr<T> record = std::move(m_list.front());
        m_list.erase(m_list.begin());
        detail::tracePoolMessage(m_takenMessage);
        return record;
    }

    void returnObject(std::shared_ptr<T> record) {
        if (!record) {
            detail::warnPoolMessage(m_nothingMessage);
            return;
        }
        if (std::find(m_list.begin(), m_list.end(), record) != m_list.end()) {
            detail::warnPoolMessage(m_twiceMessage);
            return;
        }
        if constexpr (requires(T& pooled) { pooled.clear(); }) {
            record->clear();
        } else {
            detail::warnPoolMessage(m_noClearMessage);
        }
        m_list.push_back(std::move(record));
    }

    // The records given back and not yet borrowed again.
    std::size_t size() const { return m_list.size(); }
    const std::string& className() const { return m_className; }

private:
    friend class ObjectPool;
    Pool() = default;

    std::string m_className = detail::qualifiedClassName(typeid(T));
    // Made once, so that lending and taking back allocate nothing while the pool has records.
    std::string m_takenMessage = "从对象池中获取到对象 " + m_className;
    std::string m_twiceMessage = "该对象已经在对象池中了 " + m_className;
    std::string m_noClearMessage = "你最好给" + m_className + "添加clear方法清除原有数据";
    std::string m_nothingMessage = "ObjectPool: nothing to give back to the pool of " + m_className;
    std::vector<std::shared_ptr<T>> m_list;
};

} // namespace vexar
