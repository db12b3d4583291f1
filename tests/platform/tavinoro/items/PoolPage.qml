import org.ovo.tavinoro as Tavinoro

Tavinoro.Page {
    property string word
    title: "Pool " + word
}
