#pragma once
#include "platform/report/ReportObject.h"

#include <memory>
#include <vector>

// Objects owned in their stored order, as pages and bands hold them.
class ReportObjectList
{
public:
    template <class T, class... Args> T *add(Args &&...args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T *raw = object.get();
        m_objects.push_back(std::move(object));
        return raw;
    }
    const std::vector<std::unique_ptr<ReportObject>> &objects() const { return m_objects; }

protected:
    std::vector<std::unique_ptr<ReportObject>> m_objects;
};
