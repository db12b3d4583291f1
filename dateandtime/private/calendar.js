.pragma library

// Whole-day arithmetic on local dates for the date picker. Days are compared by their year,
// month and day, not by the moment: a limit with a time of day still lets its own day be picked.

function isSet(day) {
    return !isNaN(day.getTime())
}

function fullYear(day) {
    return day.getFullYear()
}

// Year, month and day as one comparable number.
function dayKey(day) {
    return (day.getFullYear() * 12 + day.getMonth()) * 32 + day.getDate()
}

function monthNumber(day) {
    return day.getFullYear() * 12 + day.getMonth()
}

function daysInMonth(year, month) {
    if (month === 1)
        return year % 4 === 0 && (year % 100 !== 0 || year % 400 === 0) ? 29 : 28
    return month === 3 || month === 5 || month === 8 || month === 10 ? 30 : 31
}

// A decade row starts in the last year of the decade before it: 2019 for the 2020s.
function decadeRowStart(year) {
    return Math.trunc(year / 10) * 10 - 1
}

// A time of day that the clocks skip on `day` lands on the evening before: the hour after it.
function onDay(moment, day) {
    if (moment.getDate() !== day)
        moment.setTime(moment.getTime() + 3600000)
    return moment
}

// The first moment of a day in local time: midnight, or the first moment after it.
function startOfDay(year, month, day) {
    const result = new Date(2000, 0, 1)
    result.setFullYear(year, month, day)
    return onDay(result, day)
}

// `base` in another year and month, its day capped at that month's length; the time of day stays.
function withParts(base, year, month, day) {
    const result = new Date(base.getTime())
    const capped = Math.min(day, daysInMonth(year, month))
    result.setFullYear(year, month, capped)
    return onDay(result, capped)
}

// `base` `months` months away, its day capped at the length of the month there.
function shifted(base, months) {
    const total = monthNumber(base) + months
    const year = Math.floor(total / 12)
    return withParts(base, year, total - year * 12, base.getDate())
}

// The date, or the limit it lies beyond.
function limited(day, minimum, maximum) {
    if (isSet(minimum) && dayKey(day) < dayKey(minimum))
        return minimum
    if (isSet(maximum) && dayKey(day) > dayKey(maximum))
        return maximum
    return day
}

function sameMoment(first, second) {
    return first.getTime() === second.getTime()
}

function copy(day) {
    return new Date(day.getTime())
}

// The limits of the cells of a year, which reach whole months, and of a decade, whole years.
function monthsFrom(minimum) {
    return isSet(minimum) ? startOfDay(minimum.getFullYear(), minimum.getMonth(), 1) : minimum
}

function monthsUntil(maximum) {
    if (!isSet(maximum))
        return maximum
    const year = maximum.getFullYear()
    const month = maximum.getMonth()
    return startOfDay(year, month, daysInMonth(year, month))
}

function yearsFrom(minimum) {
    return isSet(minimum) ? startOfDay(minimum.getFullYear(), 0, 1) : minimum
}

function yearsUntil(maximum) {
    return isSet(maximum) ? startOfDay(maximum.getFullYear(), 11, 31) : maximum
}

// The selection moved into a row's period: a month (page 0, the row's first day), a year
// (page 1) or a decade (page 2, the row's start year); null while it lies there already.
function intoRow(selected, page, rowDate) {
    if (page === 0) {
        if (monthNumber(rowDate) === monthNumber(selected))
            return null
        return withParts(selected, rowDate.getFullYear(), rowDate.getMonth(), selected.getDate())
    }
    const start = rowDate.getFullYear()
    const year = selected.getFullYear()
    if (page === 1)
        return start === year ? null : withParts(selected, start, selected.getMonth(), selected.getDate())
    return decadeRowStart(year) === start ? null : withParts(selected, start + 1, selected.getMonth(), selected.getDate())
}

// The rows from row 0 of a page's model to the target's row: months, years or decades.
function rowOffset(page, target, rowZero) {
    if (page === 0)
        return monthNumber(target) - monthNumber(rowZero)
    if (page === 1)
        return target.getFullYear() - rowZero.getFullYear()
    return Math.round((decadeRowStart(target.getFullYear()) - rowZero.getFullYear()) / 10)
}

// The day (part 0), month (1 to 12, part 1) or year (part 2) of the selection, and its range
// within the limits: the limit's own part where it lies in the selection's month (day) or year
// (month), else the whole range.
function partValue(selected, part) {
    return part === 0 ? selected.getDate() : part === 1 ? selected.getMonth() + 1 : selected.getFullYear()
}

function partLimit(selected, limit, part, unlimited) {
    if (!isSet(limit))
        return unlimited
    if (part === 2)
        return limit.getFullYear()
    if (limit.getFullYear() !== selected.getFullYear() || (part === 0 && limit.getMonth() !== selected.getMonth()))
        return unlimited
    return part === 0 ? limit.getDate() : limit.getMonth() + 1
}

// The selection with one part replaced by a written value.
function withPart(selected, part, value) {
    const year = part === 2 ? value : selected.getFullYear()
    const month = part === 1 ? Math.max(0, Math.min(value - 1, 11)) : selected.getMonth()
    const day = part === 0 ? Math.max(1, value) : selected.getDate()
    return withParts(selected, year, month, day)
}
