# Makes one Markdown table of the lines of several runs of qorb-bench, each led by its engine and size.
# The cases of a group share a row, which shows the slowest. The marks are judged at the largest size.
BEGIN { FS = "\t" }

$3 == "ms" { next }

{
    run = $1 SUBSEP $2
    split($9, name, "/")
    group = name[1]
    if (!($1 in isEngine)) isEngine[engines[++engineCount] = $1]
    if (!($2 in isSize)) isSize[sizes[++sizeCount] = $2]
    if (!(group in marks)) {
        groups[++groupCount] = group
        marks[group] = joined(joined(limit($6, " ms"), limit($7, " sums")), limit($8, " MB"))
    }
    if ($3 >= times[group, run]) {
        times[group, run] = $3
        sums[group, run] = $4
        slowest[group, run] = name[2]
    }
    if ($5 > megabytes[group, run]) megabytes[group, run] = $5
    if (over($3, $6) || over($4, $7) || over($5, $8)) ++misses[group, run]
    if (++casesOfRun[group, run] > cases[group]) ++cases[group]
}

function limit(value, unit) { return value > 0 ? sprintf("%d%s", value, unit) : "" }
function over(value, most) { return most > 0 && value > most }
function joined(left, right) { return left (left != "" && right != "" ? ", " : "") right }
function rounded(value) { return value == "" ? "failed" : sprintf(value < 10 ? "%.1f" : "%.0f", value) }
function short(rows) { return rows % 1e6 == 0 ? rows / 1e6 "M" : rows / 1e3 "k" }

END {
    head = "| Figure | Mark |"
    rule = "|---|---|"
    for (e = 1; e <= engineCount; ++e) {
        for (s = 1; s <= sizeCount; ++s) {
            head = head " " (s == 1 ? engines[e] " " : "") short(sizes[s]) " |"
            rule = rule "--:|"
        }
        head = head " sums | MB |"
        rule = rule "--:|--:|"
    }
    print head " Missed |\n" rule "---|"

    for (g = 1; g <= groupCount; ++g) {
        group = groups[g]
        cells = missed = ""
        for (e = 1; e <= engineCount; ++e) {
            for (s = 1; s <= sizeCount; ++s) {
                key = group SUBSEP engines[e] SUBSEP sizes[s]
                bold = s == sizeCount && misses[key] ? "**" : ""
                cells = cells " " bold rounded(times[key]) bold " |"
            }
            cells = cells " " rounded(sums[key]) " | " rounded(megabytes[key]) " |"
            if (misses[key])
                missed = joined(missed, engines[e] (cases[group] > 1 ? " (" misses[key] ", worst: " slowest[key] ")" : ""))
        }
        print "| " group (cases[group] > 1 ? " (slowest of " cases[group] ")" : "") " | " marks[group] " |" cells " " missed " |"
    }
}
